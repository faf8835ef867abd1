/*
 * Reads a sprite's size and borders from the root tag of its SVG by plain text search, without an
 * XML parser. RootOf normalises the tag so that Attribute needs to look for just one form of
 * spacing and quoting, and Read checks the numbers it gets from them.
 */
#include "atlas/drawing.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace quorvex::atlas {
namespace {

/// The root element's start tag, with plain spaces and double quotes.
std::string RootOf(const std::filesystem::path& svg) {
    std::ifstream file(svg);
    // Each piece ends before the next '>', so an XML declaration ahead of the root is a piece of
    // its own and is passed over.
    for (std::string tag; std::getline(file, tag, '>');) {
        if (tag.find("<svg") == std::string::npos) continue;
        std::ranges::replace_if(
            tag, [](unsigned char c) { return c < ' '; }, ' ');
        std::ranges::replace(tag, '\'', '"');
        return tag;
    }
    throw std::runtime_error(svg.string() + ": not an SVG file");
}

std::string Attribute(const std::string& tag, std::string_view name, const std::string& fallback = "") {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string key = fmt::format(" {}=\"", name);
    const std::size_t found = tag.find(key);
    if (found == std::string::npos) return fallback;
    const std::size_t begin = found + key.size();
    return tag.substr(begin, tag.find('"', begin) - begin);
}

}  // namespace

Drawing Drawing::Read(const std::filesystem::path& svg) {
    const std::string root = RootOf(svg);
    Drawing drawing;
    auto& [size, border] = drawing;

    // Text without a number leaves the size at 0, which the check below turns into an error.
    std::istringstream(Attribute(root, "width")) >> size.x;
    std::istringstream(Attribute(root, "height")) >> size.y;
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error(svg.string() + ": the root needs a width and a height");

    std::istringstream slice(Attribute(root, "data-slice", "0 0 0 0"));
    slice >> border.left >> border.bottom >> border.right >> border.top;
    // On a drawing 50 high, a bottom and top of 20 each pass, while 30 each would overlap and are
    // refused.
    if (!slice || std::min({border.left, border.bottom, border.right, border.top}) < 0 ||
        border.left + border.right > size.x || border.bottom + border.top > size.y) {
        throw std::runtime_error(svg.string() + ": data-slice needs four borders that fit into the drawing");
    }
    return drawing;
}

}  // namespace quorvex::atlas

/*
 * Reads atlas.json once, in the constructor, into a map of sprites by name and a list of pages for
 * each resolution. The readers nest as the JSON does and fetch values with at() and get(), so a
 * missing or mistyped entry throws and reaches the constructor's one handler.
 */
#include "engine/render/atlas/atlas.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace quorvex::engine {
namespace {

using Json = nlohmann::json;

Vec2 ReadPoint(const Json& numbers, std::size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

Rect ReadRect(const Json& numbers, std::size_t first = 0) {
    return {ReadPoint(numbers, first), ReadPoint(numbers, first + 2)};
}

AtlasPage ReadPage(const Json& json, const std::filesystem::path& folder) {
    AtlasPage page{.size = ReadPoint(json.at("size")), .white = ReadPoint(json.at("white"))};
    // Only the path and top row of a band are kept; no picture is opened here.
    for (const auto& band : json.at("bands")) {
        page.bands.push_back({folder / band.at("file").get<std::string>(), band.at("top").get<int>()});
    }
    return page;
}

Sprite ReadSprite(const std::string& name, const Json& json) {
    const auto border = json.at("border").get<std::array<float, 4>>();
    Sprite sprite{.name = name,
                  .size = ReadPoint(json.at("size")),
                  .border = {border[0], border[1], border[2], border[3]},
                  .page = json.at("page").get<int>()};
    for (std::size_t resolution = 0; resolution < sprite.images.size(); ++resolution) {
        for (const auto& image : json.at("images").at(resolution)) {
            // Eight numbers make an image: 0 to 3 are the corners of the visible part, 4 to 7
            // those of its texels.
            sprite.images[resolution].push_back({.visible = ReadRect(image), .texels = ReadRect(image, 4)});
        }
    }
    return sprite;
}

}  // namespace

Atlas::Atlas(const std::filesystem::path& assetFolder) {
    const auto file = assetFolder / "atlas.json";
    try {
        const Json index = Json::parse(ReadAsset(file));
        for (std::size_t resolution = 0; resolution < pages.size(); ++resolution) {
            for (const auto& page : index.at("pages").at(resolution)) {
                pages[resolution].push_back(ReadPage(page, assetFolder));
            }
        }
        for (const auto& [name, sprite] : index.at("sprites").items()) sprites.emplace(name, ReadSprite(name, sprite));
    } catch (const Json::exception& error) {
        // Only JSON errors are reworded to name the file; other exceptions pass through unchanged.
        throw std::runtime_error(fmt::format("Damaged asset {}: {}", file.string(), error.what()));
    }
}

const Sprite* Atlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    // A map never moves its nodes, so the pointer holds for as long as the atlas does.
    return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace quorvex::engine

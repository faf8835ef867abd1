/*
 * Parses outside text into JSON that keeps its member order, and reads files that must hold an
 * object; failures throw.
 */
#include "platform/json_text.h"

#include <fstream>
#include <iterator>

namespace quorvex::platform {
namespace {

constexpr int kDeepestNesting = 64;

}  // namespace

OrderedJson ParseJson(std::string_view text) {
    // The callback runs during parsing, so its throw ends the work before a deeper tree is built.
    return OrderedJson::parse(text, [](int depth, OrderedJson::parse_event_t, OrderedJson&) {
        if (depth > kDeepestNesting) throw std::runtime_error("the JSON is nested too deeply");
        return true;
    });
}

OrderedJson ReadJsonObjectFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return OrderedJson::object();
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("the file cannot be opened");
    // The parsed temporary lives until the return value has been copied from the reference that
    // RequireObject passes through.
    return RequireObject(ParseJson(std::string(std::istreambuf_iterator<char>(stream), {})));
}

const OrderedJson& RequireObject(const OrderedJson& json) {
    if (!json.is_object())
        throw std::runtime_error(std::string("expected a JSON object, but found ") + json.type_name());
    return json;
}

}  // namespace quorvex::platform

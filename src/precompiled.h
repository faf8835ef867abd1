// What nearly every source file includes, compiled once. Files still include what they use.
#include <algorithm>
#include <array>
#include <chrono>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/engine.h"

// Never called. The templates that it uses are instantiated here once, rather than in every file.
inline void InstantiateCommonTemplates(quorvex::Node& node, std::string text, std::string_view view) {
    text = fmt::format("{} {} {} {:02} {} {} {}", text, view, "literal", 1, std::int64_t{1}, 1.f, text.c_str());
    text = nlohmann::json::parse(text).value("key", text) + nlohmann::json{{"key", 1}}.dump();
    text = nlohmann::ordered_json::parse(text).value("key", text) + nlohmann::ordered_json{{"key", 1}}.dump();
    std::vector<std::string>{}.push_back(text);
    std::vector<int>{}.push_back(1);
    std::vector<quorvex::Handle<quorvex::Node>>{}.push_back(node);
    node.Add<quorvex::Image>(view);
    node.Add<quorvex::Canvas>(1);
    node.Add<quorvex::CanvasGroup>();
    node.Add<quorvex::Button>();
    node.Add<quorvex::Stack>(quorvex::Stack::Setup{});
}

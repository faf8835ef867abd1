/*
 * Reads one section of the settings file at construction and answers lookups from that copy.
 * Errors in the file, the section or a single member all end in ComplainOnce, and the lookup falls
 * back to its default.
 */
#include "platform/sandbox/sandbox_settings.h"

#include <algorithm>
#include <set>

#include <fmt/ranges.h>

#include "engine/engine.h"

namespace quorvex::platform {
namespace {

struct Complaints {
    std::set<std::string> made;
};

void ComplainOnce(std::string_view problem) {
    // A set's emplace tells whether the text is new, so a repeated problem returns here without a
    // second log line.
    if (!Slot<Complaints>().made.emplace(problem).second) return;
    LogError("{}: {}. The default is used.", SandboxSettings::kFileName, problem);
}

}  // namespace

SandboxSettings::SandboxSettings(std::string sectionName) : name(std::move(sectionName)) {
    try {
        const OrderedJson file = ReadJsonObjectFile(App().dataFolder.Path() / kFileName);
        const auto found = file.find(name);
        if (found == file.end()) return;
        // Thrown into the handler below, which leaves `section` the empty object it began as.
        if (!found->is_object()) throw std::runtime_error(fmt::format("\"{}\" must be an object", name));
        section = *found;
    } catch (const std::exception& error) {
        ComplainOnce(error.what());
    }
}

std::string SandboxSettings::Choice(const char* key, std::initializer_list<std::string_view> words) const {
    // The list must not be empty, since its first word is read here. With {"ok", "error"}, a
    // setting of "slow" is logged and answers "ok".
    std::string word = Get(key, std::string(*words.begin()));
    if (std::find(words.begin(), words.end(), word) != words.end()) return word;
    Complain(key, fmt::format("\"{}\" is not one of {}", word, fmt::join(words, ", ")));
    return std::string(*words.begin());
}

void SandboxSettings::Complain(std::string_view key, std::string_view problem) const {
    ComplainOnce(fmt::format("{}.{}: {}", name, key, problem));
}

}  // namespace quorvex::platform

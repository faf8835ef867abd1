#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace quorvex::devtools {

/// One thing that a tester can have the game do.
struct DebugOption {
    enum class Takes { Nothing, Amount, Text };

    /// Of its button, and in the driver.
    std::string_view name;
    std::string_view caption;
    /// Given the text after the name: an amount, a text, or nothing at all.
    std::function<void(std::string_view argument)> action;
    Takes takes = Takes::Nothing;
    /// What its button gives when nothing is typed: the usual amount, or the text that its field starts with.
    std::string_view usualArgument;

    void Run() const { action(usualArgument); }
};

struct DebugOptionGroup {
    std::string_view title, icon;
    std::vector<DebugOption> options;
};

/// The game's part of the debug console. Options run whether or not there is a console to show them.
class DebugOptions {
public:
    DebugOptions() = delete;

    static std::vector<DebugOptionGroup> Groups();
    /// Takes "NAME", "NAME AMOUNT" or "NAME TEXT"; a name's leading underscore is optional. Throws
    /// std::invalid_argument for a bad amount or text, and with a list of the names for an unknown one.
    static void Run(std::string_view command);
};

}  // namespace quorvex::devtools

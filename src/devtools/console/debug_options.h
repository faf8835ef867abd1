#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvex::devtools {

/// One thing that a tester can have the game do.
struct DebugOption {
    /// Of its button, and in the driver.
    std::string_view name;
    std::string_view caption;
    std::function<void(int amount)> action;
    /// Only for an option that takes an amount: the one that its button gives.
    std::optional<int> usualAmount;

    void Run() const { action(usualAmount.value_or(0)); }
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
    /// Takes "NAME" or "NAME AMOUNT"; a name's leading underscore is optional. Throws std::invalid_argument for a bad
    /// amount, and with a list of the names for an unknown one.
    static void Run(std::string_view command);
};

}  // namespace quorvex::devtools

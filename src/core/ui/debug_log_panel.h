#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace quorvex::core {

/// An on-screen log for development. There is at most one, and the game needs none.
class DebugLogPanel final : public Component {
public:
    struct Setup {
        Handle<Label> outputField;
        /// In characters; older output is dropped.
        int maxOutputLength = 2000;
    };

    explicit DebugLogPanel(Setup setup) : settings(std::move(setup)) {}

    /// Logs the line, and shows it too while the panel is active.
    static void DebugOutput(std::string_view line, std::string_view color = "white");

private:
    void OnCreate() override;
    void Append(std::string_view line, std::string_view color);

    Setup settings;
    std::string currentOutput;
    int index = 0;
};

}  // namespace quorvex::core

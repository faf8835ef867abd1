#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gameplay/level/main_level_component.h"
#include "level_ui/common/caption.h"

namespace quorvex::level_ui {

class BotDisplayPanel;
class LevelEndInfo;
class MyKeyboardController_Main;
class PlayerDisplayPanel;

/// The two messages of the bottom area, and the card that ends a level.
class BottomDisplayPanel final : public gameplay::MainLevelComponent {
public:
    struct Message {
        /// What pops in and out.
        Handle<Node> node;
        Caption caption;
    };

    struct Setup {
        Message displayMiddleMessageText, displayTopMessageText;
        Handle<LevelEndInfo> levelEndInfo;
        Handle<PlayerDisplayPanel> playerDisplayPanel;
        Handle<BotDisplayPanel> botDisplayPanel;
        Handle<MyKeyboardController_Main> myKeyboardController;
    };

    explicit BottomDisplayPanel(Setup setup) : panel(std::move(setup)) {}

    /// A text pops the message in, and none pops it out.
    void ShowTopDisplayMessage(std::optional<std::string_view> text) const { Show(panel.displayTopMessageText, text); }
    void ShowMiddleDisplayMessage(std::optional<std::string_view> text) const {
        Show(panel.displayMiddleMessageText, text);
    }
    void SetTopDisplayMessageText(std::string_view text) const { panel.displayTopMessageText.caption.SetText(text); }
    void SetMiddleDisplayMessageText(std::string_view text) const {
        panel.displayMiddleMessageText.caption.SetText(text);
    }

    /// Clears the area for the card, which shows the outcome and then the text.
    void EnableLevelEndInfo(std::string text, bool win);
    void DisableLevelEndInfo() const;

private:
    void OnCreate() override;
    static void Show(const Message& message, std::optional<std::string_view> text);

    Setup panel;
};

}  // namespace quorvex::level_ui

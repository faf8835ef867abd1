/*
 * Pops the two messages in and out according to whether a text is given, and swaps the area's
 * other panels for the level-end card. A rating made on that card is passed on as the level's like
 * event.
 */
#include "level_ui/bottom/bottom_display_panel.h"

#include "core/ui/pop_in_out.h"
#include "level_ui/cards/bot_display_panel.h"
#include "level_ui/cards/player_display_panel.h"
#include "level_ui/keyboard/my_keyboard_controller_main.h"
#include "level_ui/level_end/level_end_info.h"

namespace quorvex::level_ui {
namespace {

constexpr float kPopSeconds = 0.35f;

}  // namespace

void BottomDisplayPanel::OnCreate() {
    panel.levelEndInfo->rated.Subscribe(*this, [](bool liked) { Events().PlayerLikeReactionEvent.Raise(liked); });
}

void BottomDisplayPanel::Show(const Message& message, std::optional<std::string_view> text) {
    if (!text) return core::PopOut(*message.node, kPopSeconds);
    // Set before the pop-in, so no old text shows as the node grows. An empty string still counts
    // as a text and pops the node in.
    message.caption.SetText(*text);
    core::PopIn(*message.node, kPopSeconds);
}

void BottomDisplayPanel::EnableLevelEndInfo(std::string text, bool win) {
    panel.playerDisplayPanel->EnablePlayerDisplayPanel(false);
    panel.botDisplayPanel->EnableBotDisplayPanel(false);
    panel.myKeyboardController->EnableKeyboard(false);
    ShowTopDisplayMessage(std::nullopt);
    ShowMiddleDisplayMessage(std::nullopt);
    panel.levelEndInfo->EnablePanel(true);
    panel.levelEndInfo->PlayEndTitle(win, std::move(text));
}

void BottomDisplayPanel::DisableLevelEndInfo() const {
    panel.levelEndInfo->EnablePanel(false);
}

}  // namespace quorvex::level_ui

/*
 * Builds two dialogs: a yes or no window for leaving the game, and a dialog with two pages for
 * leaving a level. One page warns of the lost life and the other shows the streak falling. Both
 * pages lie under one node with one QuitLevelPopup, which gets the root and the buttons of each
 * page.
 */
#include "scenes/popups/quit_dialogs.h"

#include "menus/popups/quit/quit_game_popup.h"
#include "menus/popups/quit/quit_level_popup.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using enum LocalizationContents;

void BuildQuitGame(Node& popups) {
    Node& window = kit::Window(popups, "QuitGamePopup", QUIT_GAME);
    kit::Illustration(window, "picture/quit_game");
    kit::Paragraph(window, QUIT_GAME_POP_DESC);
    Node& row = kit::ButtonRow(window);
    // The buttons stand in the order of these fields, with the one that stays in the game first
    // and in green.
    window.Add<menus::QuitGamePopup>({
        .noButton = kit::Button(row, "noButton", NO, kit::Green),
        .yesButton = kit::Button(row, "yesButton", YES, kit::Coral),
    });
}

// Makes a row for the button as well, so each call adds a new row at the end of the page.
kit::ButtonPiece QuitButton(Node& page, std::string name) {
    return kit::IconButton(kit::ButtonRow(page), std::move(name), "icon/exit", QUIT, kit::Coral);
}

/// A number on a flame.
kit::Piece<Label> StreakMark(Node& parent, std::string name, Vec2 side, Vec2 offset, float size) {
    // All measures follow `size`. At 340 the number is 136 high in a box of 272 by 204, set 47.6
    // below the flame's middle; at 140 it is 56 high.
    const auto flame = kit::Icon(parent, "", "icon/flame", size).At(side, offset);
    return kit::Text(flame, std::move(name), "", kit::Outlined(size * 0.4f))
        .Sized({size * 0.8f, size * 0.6f})
        .At(anchor::kCenter, {0, size * -0.14f});
}

void BuildQuitLevel(Node& popups) {
    Node& dialog = kit::Group(popups, "QuitLevelPopup");
    // The pages hang below this node, so neither can be seen until it is switched on.
    dialog.SetActive(false);

    Node& lifePage = kit::Window(dialog, "", QUIT);
    kit::Illustration(lifePage, "picture/quit_level");
    kit::Paragraph(lifePage, QUIT_LEVEL_POP_DESC, "question");
    kit::Paragraph(lifePage, QUIT_LEVEL_POP_DESC_2, "lifeWarning")->style.color = kit::Coral.bottom;

    Node& streakPage = kit::Window(dialog, "", STREAK_BAR_TITLE);
    Node& card = kit::Picture(streakPage, "", "picture/backdrop");
    kit::Glow(card, {520, 400});
    Node& fall = streakPage.AddChild().Sized({kit::kContentWidth, 140});
    Node& track = kit::Well(fall, "", {500, 56});
    // An inset of 10 on each side leaves a bar of 480 by 36 inside the well of 500 by 56.
    const auto filler = kit::Picture(track, "fillerImage", "ui/capsule").Stretch(Edges::All(10)).Colored(kit::kGold);
    kit::Paragraph(streakPage, STREAK_POP_DESC, "descriptionText");

    // The bar runs from the current streak on the right to the decreased one on the left. Both
    // marks are created here, after the track, so that they lie over its ends. The quit buttons
    // are also made here, which puts them below the texts of their pages.
    dialog.Add<menus::QuitLevelPopup>({
        .closeButtonLife = kit::CloseButton(lifePage, "closeButtonLife"),
        .closeButtonStreak = kit::CloseButton(streakPage, "closeButtonStreak"),
        .quitButtonLife = QuitButton(lifePage, "quitButtonLife"),
        .quitButtonStreak = QuitButton(streakPage, "quitButtonStreak"),
        .fillerImage = filler,
        .fillerBottomColor = kit::kCoral,
        .losingLifeRoot = lifePage,
        .losingSreakRoot = streakPage,
        .currentStreakTitle = StreakMark(card, "currentStreakTitle", anchor::kCenter, {0, 4}, 340),
        .currentStreakRight = StreakMark(fall, "currentStreakRight", anchor::kRight, {-72, 8}, 140),
        .decreasedStreakPoint = StreakMark(fall, "decreasedStreakPoint", anchor::kLeft, {72, 8}, 140),
    });
}

}  // namespace

void BuildQuitDialogs(Node& popups) {
    BuildQuitGame(popups);
    BuildQuitLevel(popups);
}

}  // namespace quorvex::scenes

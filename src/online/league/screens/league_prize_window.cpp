/*
 * Lays the parts of a prize out in a fixed set of cells, and can pop up as a bubble that a tap
 * closes. SetPrizes activates and sizes the window, and PopUp then places it and marks it as open.
 * While `tapToClose` is set, OnUpdate polls the input each frame and calls Close.
 */
#include "online/league/screens/league_prize_window.h"

#include "core/ui/pop_in_out.h"

namespace quorvex::online {
namespace {

constexpr float kPopSeconds = 0.25f, kSecondsBetweenTaps = 0.5f, kFullyOpenScale = 0.95f;

/// Such a touch is about to move the bubble, so it must not close it.
bool IsTouchingRewardBox() {
    // The box is recognised by its node's name alone, so that name and this text must stay the
    // same.
    Input& input = App().input;
    const Control* control = input.IsTouching() ? input.ControlAt(input.PointerPosition()) : nullptr;
    return control && control->GetNode().name == "rwB";
}

}  // namespace

void LeaguePrizeWindow::SetPrizes(const LeaguePrize::Prizes& prizes) {
    SetActive(true);
    LogInfo("===> League prizes are: {}", prizes.ToJson());
    const std::pair<int, const Sprite*> kinds[] = {{prizes.moneyPrize, parts.moneySprite},
                                                   {prizes.gemPrize, parts.gemSprite},
                                                   {prizes.hintBoosterPrize, parts.hintboosterSprite},
                                                   {prizes.timeBoosterPrize, parts.timeBoosterSprite},
                                                   {prizes.guessBoosterPrize, parts.guessBoosterSprite},
                                                   {prizes.trophyPrize, parts.trophySprite}};
    for (const Cell& cell : parts.cells) cell.node->SetActive(false);
    // One gap comes first, and then each cell adds its own width and one more gap. With a gap of
    // 10 and two cells 50 wide, that is 10 + 60 + 60 = 130.
    float width = parts.sideSpace;
    auto cell = parts.cells.begin();
    for (const auto& [amount, sprite] : kinds) {
        // A kind with no amount uses up no cell, so the shown cells have no holes between them.
        // Once the cells run out, the remaining kinds are left out.
        if (amount <= 0 || cell == parts.cells.end()) continue;
        cell->node->SetActive(true);
        cell->prizeSocket->sprite = sprite;
        cell->prizeText->SetText(fmt::to_string(amount));
        width += cell->node->size.x + parts.sideSpace;
        ++cell;
    }
    GetNode().size.x = width;
}

void LeaguePrizeWindow::PopUp(Vec2 position) {
    on = true;
    GetNode().SetWorldPosition(position);
    core::PopIn(GetNode(), kPopSeconds);
}

void LeaguePrizeWindow::Close() {
    on = false;
    core::PopOut(GetNode(), kPopSeconds);
}

void LeaguePrizeWindow::OnUpdate() {
    if (!parts.tapToClose) return;
    const bool pressed = App().input.IsTouching() || App().input.WasAnythingPressed();
    // The timer also runs down while nothing is pressed and may go far below zero, as only its
    // being above zero matters.
    if (!on || !pressed || tapTimer > 0) {
        tapTimer -= App().clock.DeltaTime();
    } else if (!IsTouchingRewardBox()) {
        // The pause starts even if the window is still growing. Such an early press leaves it
        // open, and the next one counts after half a second.
        tapTimer = kSecondsBetweenTaps;
        if (GetNode().scale.x >= kFullyOpenScale) Close();
    }
}

}  // namespace quorvex::online

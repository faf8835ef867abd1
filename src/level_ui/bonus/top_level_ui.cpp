/*
 * Waits for the win or fail event and brings in the matching title from two stage widths away; a
 * win also swaps the closed prize for the open one and starts the confetti.
 */
#include "level_ui/bonus/top_level_ui.h"

#include "core/ui/pop_in_out.h"

namespace quorvex::level_ui::bonus {
namespace {

constexpr float kEntranceSeconds = 0.35f;

}  // namespace

void TopLevelUI::OnCreate() {
    Events().WinEvent.Subscribe(*this, &TopLevelUI::Celebrate);
    Events().FailEvent.Subscribe(*this, [this] { ShowTitle(false); });
}

void TopLevelUI::ShowTitle(bool won) const {
    top.youWinImg->SetActive(won);
    top.youLoseImg->SetActive(!won);
    Node& title = *top.levelEndTitleRoot;
    // Read before the shift, since the slide must end where the title was built.
    const float restingX = title.position.x;
    title.position.x += 2 * App().screen.Stage().Size().x;
    title.SetActive(true);
    tween::MoveX(title, restingX, kEntranceSeconds).SetEase(Ease::OutBack);
}

void TopLevelUI::Celebrate() const {
    ShowTitle(true);
    top.closedPrize->SetActive(false);
    core::PopIn(*top.openPrize, kEntranceSeconds);
    top.confetty->SetActive(true);
    top.confetty->Play();
}

}  // namespace quorvex::level_ui::bonus

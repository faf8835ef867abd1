#include "level_ui/level_end/top_level_ui.h"

#include "core/ui/pop_in_out.h"

namespace quorvex::level_ui {
namespace {

constexpr float kPopSeconds = 0.35f;
/// Of the picture, on the streak bar; and how far in from the bar's right end its middle sits, in design units.
constexpr float kPerchedScale = 0.5f, kPerchInset = 60;

}  // namespace

void TopLevelUI::OnCreate() {
    Events().WinEvent.Subscribe(*this, [this] { ShowOutcome(true); });
    Events().FailEvent.Subscribe(*this, [this] { ShowOutcome(false); });
}

void TopLevelUI::AdjustRect(float height) const {
    top.rectTransform->size.y = std::max(top.rectTransform->size.y, std::abs(height));
}

void TopLevelUI::PlayConfet() const {
    top.confettiParticle->SetActive(true);
    top.confettiParticle->Play();
}

void TopLevelUI::PerchOn(const Node& streakBar) const {
    Node& picture = Level().levelEndWinState ? *top.youWonImage : *top.youLostImage;
    const Rect bar = streakBar.WorldRect();
    tween::Move(picture, picture.PositionFor({bar.max.x - kPerchInset, bar.max.y}), kPopSeconds).SetEase(Ease::OutBack);
    tween::Scale(picture, kPerchedScale, kPopSeconds).SetEase(Ease::OutBack);
}

void TopLevelUI::ShowOutcome(bool won) const {
    if (won) PlayConfet();
    (won ? top.youLostImage : top.youWonImage)->SetActive(false);
    core::PopIn(won ? *top.youWonImage : *top.youLostImage, kPopSeconds);
}

}  // namespace quorvex::level_ui

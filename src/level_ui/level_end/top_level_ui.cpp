#include "level_ui/level_end/top_level_ui.h"

#include "core/ui/pop_in_out.h"

namespace quorvex::level_ui {
namespace {

constexpr float kPopSeconds = 0.35f;
/// Of the picture, on the streak bar; and how far its top reaches over the bar's shadow, in design units.
constexpr float kPerchedScale = 0.5f, kPerchOverlap = 20;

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

// The bar's points and the rewards over them fill its top and middle, and the level's score lies beside it below:
// hung under the bar's right end, the badge covers none of them.
void TopLevelUI::PerchOn(const Node& streakBar) const {
    Node& picture = Level().levelEndWinState ? *top.youWonImage : *top.youLostImage;
    const Rect bar = streakBar.WorldRect();
    const Rect painted = picture.Get<Image>()->Painted(picture.LocalRect());
    const Vec2 place = Vec2{bar.max.x, bar.min.y + kPerchOverlap} - painted.max * kPerchedScale;
    tween::Move(picture, picture.PositionFor(place), kPopSeconds).SetEase(Ease::OutBack);
    tween::Scale(picture, kPerchedScale, kPopSeconds).SetEase(Ease::OutBack);
}

void TopLevelUI::ShowOutcome(bool won) const {
    if (won) PlayConfet();
    (won ? top.youLostImage : top.youWonImage)->SetActive(false);
    core::PopIn(won ? *top.youWonImage : *top.youLostImage, kPopSeconds);
}

}  // namespace quorvex::level_ui

#include "level_ui/level_end/top_level_ui.h"

#include "core/ui/pop_in_out.h"

namespace quorvex::level_ui {
namespace {

constexpr float kPopSeconds = 0.35f;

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

void TopLevelUI::HideOutcome() const {
    core::PopOut(Level().levelEndWinState ? *top.youWonImage : *top.youLostImage, kPopSeconds);
}

void TopLevelUI::ShowOutcome(bool won) const {
    if (won) PlayConfet();
    (won ? top.youLostImage : top.youWonImage)->SetActive(false);
    core::PopIn(won ? *top.youWonImage : *top.youLostImage, kPopSeconds);
}

}  // namespace quorvex::level_ui

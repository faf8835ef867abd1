#pragma once

#include "gameplay/bonus/bonus_level_component.h"

namespace quorvex::level_ui::bonus {

/// Marks the end of a bonus level above the board: the outcome slides in, and a win opens the prize under confetti.
class TopLevelUI final : public gameplay::BonusLevelComponent {
public:
    struct Setup {
        Handle<Node> youWinImg, youLoseImg;
        /// Inactive; it holds those two, and comes to rest where it was built.
        Handle<Node> levelEndTitleRoot;
        Handle<ParticleSystem> confetty;
        /// The second is inactive.
        Handle<Node> closedPrize, openPrize;
    };

    explicit TopLevelUI(Setup setup) : top(std::move(setup)) {}

private:
    void OnCreate() override;
    void ShowTitle(bool won) const;
    void Celebrate() const;

    Setup top;
};

}  // namespace quorvex::level_ui::bonus

#pragma once

#include "gameplay/level/main_level_component.h"

namespace quorvex::level_ui {

/// The top of a main level's interface, which marks the outcome with a picture and, for a win, with confetti.
class TopLevelUI final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        /// Covers what the notch and the banner take. The pictures hang from its bottom edge.
        Handle<Node> rectTransform;
        Handle<Node> youWonImage, youLostImage;
        Handle<ParticleSystem> confettiParticle;
    };

    explicit TopLevelUI(Setup setup) : top(std::move(setup)) {}

    /// Makes the area at least that high, whichever the sign.
    void AdjustRect(float height) const;
    void PlayConfet() const;
    /// Keeps the outcome in sight once the streak bar lies under it: its picture shrinks onto the bar's top right
    /// corner, as a badge.
    void PerchOn(const Node& streakBar) const;

private:
    void OnCreate() override;
    void ShowOutcome(bool won) const;

    Setup top;
};

}  // namespace quorvex::level_ui

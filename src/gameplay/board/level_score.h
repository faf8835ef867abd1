#pragma once

#include "gameplay/level/main_level_component.h"

namespace quorvex::gameplay {

/// Pays for opened cells, charges the player's vowels, and shows the money of the contestant whose turn it is.
/// Money is credited at once. The player's flying coins only hold back the number that is shown.
class LevelScore final : public MainLevelComponent {
public:
    struct Setup {
        Handle<Label> scoreText;
        /// How much the score grows as it bounces.
        float bounceScale = 1.25f;
    };

    explicit LevelScore(Setup setup) : parts(std::move(setup)) {}

    void UpdateText(bool animate, const Contestant& whose);
    void BounceHighlightPanel(float transitionDuration, float waitDuration);
    void EnableDisableObj(bool on) const { SetActive(on); }

private:
    void OnCreate() override;
    void PayForCell(Contestant& opener, int amount, const LetterSocket2& cell);
    void Pay(Contestant& earner, int amount, Vec2 spawnPosition, int coins);
    void ChargeVowel(const VowelCheckResult& result);
    void AnimateMoney(int amount, Vec2 spawnPosition, int coins);
    void Land(int amount);

    Setup parts;
    const Contestant* shown = nullptr;
    int moneyInTheAir = 0;
    Tween bounce;
};

}  // namespace quorvex::gameplay

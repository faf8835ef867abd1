#pragma once

#include "menus/popups/pop_up.h"
#include "menus/streak/streak_step.h"

namespace quorvex::menus {

/// Shows what leaving a level costs, a page for the life and a page for the streak, and leaves it.
class QuitLevelPopup final : public IPopUp {
public:
    struct Setup {
        Handle<Button> closeButtonLife, closeButtonStreak, quitButtonLife, quitButtonStreak;
        /// Drains, over and over, while it changes to `fillerBottomColor`.
        Handle<Image> fillerImage;
        Color fillerBottomColor;
        float fillerAnimationDurtion = 2;
        Handle<Node> losingLifeRoot, losingSreakRoot;
        Handle<Label> currentStreakTitle, currentStreakRight, decreasedStreakPoint;
    };

    explicit QuitLevelPopup(Setup setup) : IPopUp({.belongsToLevel = true}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void PopUpPage() override;
    void ClosePanel() override;
    void OnDisable() override { KillTweens(*parts.fillerImage); }

    void Ask();
    void ShowStreakPage();
    void Confirm();
    /// Gives the level up and leaves it, unless it cannot be given up.
    void Leave();
    Task<> QuitLevel(StreakStep fall);

    Setup parts;
    Color firstfillerBarColor;
    TaskHandle leaving;
};

}  // namespace quorvex::menus

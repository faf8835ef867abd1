#pragma once

#include <list>
#include <vector>

#include "core/localization/localization_contents.h"
#include "gameplay/level/main_level_component.h"
#include "level_ui/tutorial/lift.h"

namespace quorvex::level_ui {

/// Explains a booster the first few times that it is used, and dims what the player has no need of for it.
class BoosterTutorialUI final : public gameplay::MainLevelComponent {
public:
    using BoosterType = core::Booster::BoosterType;

    struct Setup {
        /// Inactive, and holds all the rest.
        Handle<Canvas> canvas;
        /// The first two span the stage, and grow from its top and its bottom edge.
        Handle<Image> topFader, botFader, allPageFader;
        /// Holds the icon and the texts. Its pivot is kept on the top of the board.
        Handle<Node> card;
        Handle<Image> boosterIcon;
        Handle<Label> boosterTitle, boosterDescription;
        const Sprite *crush = nullptr, *secondChance = nullptr, *luckySpin = nullptr;
    };

    explicit BoosterTutorialUI(Setup setup) : parts(std::move(setup)) {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Show(BoosterType type, const std::vector<Handle<Node>>& controls);
    void Hide();
    void Explain(const Sprite* icon, core::LocalizationContents title, core::LocalizationContents description) const;

    Setup parts;
    std::list<Lift> lifted;
    /// How much of their way to the board the top and the bottom fader have come.
    float reach = 0;
};

}  // namespace quorvex::level_ui

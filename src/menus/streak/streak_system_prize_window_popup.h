#pragma once

#include <vector>

#include "menus/popups/pop_up.h"
#include "menus/streak/streak_system_reward_bar.h"

namespace quorvex::menus {

/// Shows what a streak point brings when it is first reached. The level has granted the reward already; an ad grants
/// it a second time, and closing flies what was granted to its counter.
class StreakSystemPrizeWindowPopup final : public IPopUp {
public:
    struct PrizeCell {
        /// Its position counts from where the prizes gather.
        Handle<Node> node;
        Handle<Image> socket;
        Handle<Label> text;
        Handle<Node> shine;
    };

    struct Setup {
        Handle<Button> claimButton, noThanksButton, closeButton;
        Handle<Label> noThanksLabel;
        /// A sibling of the cells.
        Handle<StreakSystemRewardBar> streakSystemRewardBar;
        std::vector<PrizeCell> prizeCells;
        const Sprite* moneySprite = nullptr;
        /// Where a cell starts from.
        Vec2 downRefPosition{0};
        /// How far from the centre several prizes stand.
        float radius = 0;
    };

    explicit StreakSystemPrizeWindowPopup(Setup setup)
        : IPopUp({.floorObject = false, .defaultRespond = PopUpRespond::Yes}), parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void PopUpPage() override;
    void ClosePanel() override;

    void ShowPrize();
    void OnPressClaimx2Button();
    Task<> SetPrizes(Transform referenceBadge);
    /// Answers how many it has filled.
    std::size_t FillCells(const StreakPoint& point);
    Task<> PresentCell(Handle<Node> cell, Vec2 target);
    Task<> ShowButtons();

    Setup parts;
    std::optional<StreakPoint> currentRewardPoint;
    bool rewardedWatched = false;
};

}  // namespace quorvex::menus

/*
 * Runs the prize window from the badge's flight to the flight of the gems. The popup event stores
 * the point and starts SetPrizes, which moves the badge to the middle, fills the cells, presents
 * them one after another and then brings in the buttons. Claiming grants the prize again if the ad
 * was rewarded, and closing shows what was granted. The stored point links these steps: it is
 * present from opening until ClosePanel takes it out.
 */
#include "menus/streak/streak_system_prize_window_popup.h"

#include "level_ui/hud/money_indicator.h"
#include "menus/avatar/avatar_system_manager.h"
#include "menus/popups/pop_up_group.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::menus {
namespace {

using Reward = StreakPoint::FirstTimeRewardType;

/// On a circle of radius 1: in the middle, side by side, or in a triangle that stands on its tip.
Vec2 PlaceOfPrize(std::size_t index, std::size_t count) {
    constexpr float kSin60 = 0.8660254f;
    constexpr std::array<Vec2, 3> kTriangle{{{-kSin60, 0.5f}, {0, -1}, {kSin60, 0.5f}}};
    // FillCells offers at most three prizes, so the triangle has a corner for each. With a radius
    // of 200, two prizes stand at x -200 and 200, and the lowest of three at y -200.
    if (count == 1) return Vec2{0};
    return count == 2 ? Vec2{index == 0 ? -1 : 1, 0} : kTriangle.at(index);
}

void PopIn(Node& node, float scale, float seconds) {
    node.SetActive(true);
    node.scale = Vec2{0};
    tween::Scale(node, scale, seconds).SetEase(Ease::OutBack);
}

}  // namespace

void StreakSystemPrizeWindowPopup::OnAwake() {
    OnPress(*parts.claimButton, [this] { OnPressClaimx2Button(); });
    CloseOn(*parts.noThanksButton);
    CloseOn(*parts.closeButton);
    PopUpGroup::ShowStreakSystemPrizeWindowPopup().Subscribe(
        *this, [this](const StreakPoint& point, const StreakSystemRewardBar& badge, const PopUpCloseAction& answer) {
            if (!Open(answer)) return;
            // SetPrizes reads the stored point as it begins, so the point has to be in place
            // before the routine starts.
            currentRewardPoint = point;
            // The badge's start is measured while the window still has its full size.
            StartRoutine(SetPrizes(badge.GetNode().Place().toWorld));
            ScaleIn();
        });
}

void StreakSystemPrizeWindowPopup::PopUpPage() {
    rewardedWatched = false;
    parts.claimButton->SetActive(false);
    parts.noThanksButton->SetActive(false);
    for (const PrizeCell& cell : parts.prizeCells) cell.node->SetActive(false);
    // An earlier closing may have killed the scaling midway, which would leave the window at a
    // partial size.
    GetNode().scale = Vec2{1};
    SetActive(true);
}

void StreakSystemPrizeWindowPopup::ShowPrize() {
    // Taking the point out makes a second call do nothing, so the same gems are not flown twice.
    if (const auto point = std::exchange(currentRewardPoint, {})) point->ShowPrizes(rewardedWatched ? 2 : 1);
}

void StreakSystemPrizeWindowPopup::ClosePanel() {
    ShowPrize();
    KillTweens(GetNode());
    SetActive(false);
}

void StreakSystemPrizeWindowPopup::OnPressClaimx2Button() {
    WatchAd(services::RewardedAdType::DoubleStreakPrize, [this](bool rewarded) {
        // The level has granted the prize once already; the ad's second one is the player's as soon as it is won.
        if (rewarded && currentRewardPoint && !std::exchange(rewardedWatched, true)) currentRewardPoint->GrantPrizes();
        Close();
    });
}

Task<> StreakSystemPrizeWindowPopup::SetPrizes(Transform referenceBadge) {
    // A copy, because closing empties currentRewardPoint while this routine may still be waiting.
    const StreakPoint point = *currentRewardPoint;
    StreakSystemRewardBar& badge = *parts.streakSystemRewardBar;
    Node& flying = badge.GetNode();
    KillTweens(flying);
    badge.UpdateContents(point);
    flying.SetWorldPosition(referenceBadge.origin);
    // The length of the transformed unit vector is the scale at which the level's badge is drawn:
    // at half size it gives 0.5, so the flight begins at the size the player last saw.
    flying.scale = Vec2{glm::distance(referenceBadge * Vec2{1, 0}, referenceBadge.origin)};
    // Not awaited, so that the badge grows during its flight; both last one second.
    tween::Scale(flying, 3, 1);
    co_await tween::Move(flying, Vec2{0}, 1);
    badge.RewardPopupMode();

    const std::size_t count = FillCells(point);
    if (count == 0) co_return;
    for (std::size_t i = 0; i < count; ++i) {
        co_await PresentCell(parts.prizeCells[i].node, PlaceOfPrize(i, count) * parts.radius);
    }
    co_await ShowButtons();
}

std::size_t StreakSystemPrizeWindowPopup::FillCells(const StreakPoint& point) {
    std::size_t count = 0;
    const auto fill = [&](const Sprite* sprite, std::string_view text, bool shines = false) {
        // Prizes beyond the available cells are left out, so the order of the calls below ranks
        // them: the reward, then the money bonus, then the frame.
        if (count == parts.prizeCells.size()) return;
        const PrizeCell& cell = parts.prizeCells[count++];
        cell.socket->sprite = sprite;
        cell.text->SetText(text);
        cell.shine->SetActive(shines);
    };

    const Reward reward = point.firstTimeRewardType;
    const std::string& description = point.RewardCaption();
    if (reward == Reward::Avatar) {
        fill(AvatarSystemManager::GetAvatarSpriteByIdx(static_cast<int>(point.rewardAmount)), description);
    } else if (reward != Reward::None) {
        fill(parts.streakSystemRewardBar->GetIconByType(reward), description, reward == Reward::Gem);
    }
    const auto& ladder = StreakSystemController::StreakPointsSO();
    if (ladder.IsItNewMoneyMultiplier(point)) {
        fill(parts.moneySprite,
             fmt::format("+{0}% Bonus", level_ui::MoneyIndicator::BonusPercent(point.moneyMultiplier)));
    }
    if (ladder.IsItNewAvatarColor(point)) fill(AvatarSystemManager::CurrentFrameSprite(), description);
    return count;
}

Task<> StreakSystemPrizeWindowPopup::PresentCell(Handle<Node> cell, Vec2 target) {
    cell->position = parts.downRefPosition;
    PopIn(*cell, 1.5f, 0.35f);
    co_await tween::Move(*cell, Vec2{0}, 0.35f).SetEase(Ease::OutBack);
    co_await WaitForSeconds(1);
    // Not awaited, so the next cell can start towards the middle while this one is leaving it.
    tween::Move(*cell, target, 0.15f).SetEase(Ease::OutBack);
}

Task<> StreakSystemPrizeWindowPopup::ShowButtons() {
    PopIn(parts.claimButton->GetNode(), 1, 0.25f);
    co_await WaitForSeconds(0.5f);
    PopIn(parts.noThanksButton->GetNode(), 1, 0.25f);
    // The label may still be opaque from an earlier opening, so the fade has to begin from 0
    // again.
    parts.noThanksLabel->color = parts.noThanksLabel->color.WithAlpha(0);
    tween::Fade(*parts.noThanksLabel, 1, 1);
}

}  // namespace quorvex::menus

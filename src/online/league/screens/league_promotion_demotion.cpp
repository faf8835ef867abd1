/*
 * Plays a claimed season's outcome as a chain of awaited tweens over a dimmed background. Each
 * sequence starts with Begin, brings in the badges, and ends with End, which deactivates the
 * overlay. A promotion and the legendary prize also go through Celebrate, which shows the prize
 * and the shine effects. The sequences share the same badges and prize window, so one has to
 * finish before the next starts.
 */
#include "online/league/screens/league_promotion_demotion.h"

namespace quorvex::online {
namespace {

constexpr float kStepSeconds = 0.5f, kShowSeconds = 2;
constexpr float kDimmed = 0.75f, kSlideDistance = 2000, kGrownScale = 1.25f;

// Tier, place and scale are set before the node is activated, so that it does not appear where an
// earlier sequence left it.
Node& ShowTier(LeaguePanelTopLabel& label, int tier, float x, float scale) {
    Node& node = label.GetNode();
    label.SetTier(tier);
    node.position.x = x;
    node.scale = Vec2{scale};
    node.SetActive(true);
    return node;
}

Tween Grow(Node& node) {
    return tween::Scale(node, kGrownScale, kStepSeconds).SetEase(Ease::OutBack);
}

}  // namespace

Task<> LeaguePromotionDemotion::RegularPromotionAnimation(int firstTier, int secondTier, int rank) {
    co_await Begin();
    co_await SlideTiers(firstTier, secondTier, -1);
    co_await Grow(parts.secondShow->GetNode());
    co_await Celebrate(firstTier, rank);
    co_await End();
}

Task<> LeaguePromotionDemotion::LegendaryTierPrizeAnim(int rank) {
    constexpr int kLegendary = static_cast<int>(LeagueTiers::Legendary);
    co_await Begin();
    // There is no old tier to slide away here, so the badge grows in the middle from nothing to
    // 1.25.
    co_await Grow(ShowTier(*parts.secondShow, kLegendary, 0, 0));
    co_await Celebrate(kLegendary, rank);
    co_await End();
}

Task<> LeaguePromotionDemotion::Demotion(int firstTier, int secondTier) {
    co_await Begin();
    co_await SlideTiers(firstTier, secondTier, 1);
    co_await WaitForSeconds(kShowSeconds);
    co_await End();
}

void LeaguePromotionDemotion::Test() {
    LogInfo("{}", LeaguePrize::PrizeByTier(LeagueTiers::Silver_II, 1).value().ToJson());
}

Tween LeaguePromotionDemotion::Begin() const {
    parts.firstShow->SetActive(false);
    parts.secondShow->SetActive(false);
    // Celebrate leaves this window active and does not refill it for a rank without a prize, so
    // without this line an earlier prize could show again.
    parts.prizeWindow->SetActive(false);
    SetActive(true);
    return tween::Fade(*parts.bg, kDimmed, kStepSeconds);
}

Task<> LeaguePromotionDemotion::SlideTiers(int firstTier, int secondTier, float direction) {
    Node& first = ShowTier(*parts.firstShow, firstTier, 0, 1);
    parts.firstShow->HideVisuals();
    co_await parts.firstShow->Fade(1);
    tween::MoveX(first, direction * kSlideDistance, kStepSeconds);
    // The tween above is not awaited, so both badges move together for the same half second. With
    // direction -1 the old one goes from 0 to -2000 while the new one comes from 2000 to 0.
    co_await tween::MoveX(ShowTier(*parts.secondShow, secondTier, -direction * kSlideDistance, 1), 0, kStepSeconds);
}

Task<> LeaguePromotionDemotion::Celebrate(int tier, int rank) {
    if (const auto prizes = LeaguePrize::PrizeByTier(static_cast<LeagueTiers>(tier), rank)) {
        parts.prizeWindow->SetPrizes(*prizes);
        // The window pops up at its own position, so it stays where it is.
        parts.prizeWindow->PopUp(PrizePosition());
    }
    for (const auto& shine : parts.shineEffects) shine->Play();
    co_await WaitForSeconds(kShowSeconds);
}

Task<> LeaguePromotionDemotion::End() {
    // This is not awaited. It takes 0.25 seconds and the fade 0.5, so the badge is gone before the
    // overlay is deactivated.
    tween::Scale(parts.secondShow->GetNode(), 0, 0.25f).SetEase(Ease::InBack);
    co_await tween::Fade(*parts.bg, 0, kStepSeconds);
    SetActive(false);
}

}  // namespace quorvex::online

/*
 * Builds a league badge: one picture, a list of the sprites for the tiers, an optional name label
 * and a canvas group, all handed to the LeaguePanelTopLabel on the badge's own node.
 */
#include "scenes/online/tier_badge.h"

#include "online/league/league_tiers.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {

kit::Piece<online::LeaguePanelTopLabel> BuildTierBadge(Node& parent, std::string name, TierName tierName) {
    const auto crown = kit::Picture(parent, std::move(name), "league/badge_1");
    crown->fit = ImageFit::Contain;
    std::vector<const Sprite*> sprites;
    // Tiers count from 1 and the list from 0, so the sprite of tier 3 is at index 2. The loop ends
    // at the first number that IsLeagueTier rejects.
    for (int tier = 1; online::IsLeagueTier(tier); ++tier) {
        sprites.push_back(&FindSprite(fmt::format("league/badge_{}", tier)));
    }
    Node& badge = crown;
    Handle<Label> title;
    if (tierName == TierName::Shown) {
        title = kit::Text(badge, "title", "", kit::Outlined(kit::kTitle)).At(anchor::kBottom, {0, -44});
    }
    return badge.Add<online::LeaguePanelTopLabel>({crown, std::move(sprites), title, badge.Add<CanvasGroup>()});
}

}  // namespace quorvex::scenes

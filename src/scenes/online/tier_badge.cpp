#include "scenes/online/tier_badge.h"

#include "online/league/league_tiers.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {

kit::Piece<online::LeaguePanelTopLabel> BuildTierBadge(Node& parent, std::string name) {
    const auto crown = kit::Picture(parent, std::move(name), "league/badge_1");
    crown->fit = ImageFit::Contain;
    std::vector<const Sprite*> sprites;
    for (int tier = 1; online::IsLeagueTier(tier); ++tier) {
        sprites.push_back(&FindSprite(fmt::format("league/badge_{}", tier)));
    }
    return crown.GetNode().Add<online::LeaguePanelTopLabel>({crown, std::move(sprites)});
}

}  // namespace quorvex::scenes

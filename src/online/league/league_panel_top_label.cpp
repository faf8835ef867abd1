#include "online/league/league_panel_top_label.h"

#include "online/league/league_tiers.h"

namespace quorvex::online {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void LeaguePanelTopLabel::SetTier(int tier) {
    parts.crown->sprite = parts.crownSprites.at(IsLeagueTier(tier) ? tier - 1 : 0);
}

Tween LeaguePanelTopLabel::Fade(float alpha) {
    return tween::Fade(*parts.crown, alpha, kFadeSeconds);
}

void LeaguePanelTopLabel::HideVisuals() {
    parts.crown->color = Color{}.WithAlpha(0);
}

}  // namespace quorvex::online

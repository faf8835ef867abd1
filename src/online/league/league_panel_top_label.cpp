/*
 * Draws a tier's crown and optional name, and fades or hides the whole badge through one canvas
 * group.
 */
#include "online/league/league_panel_top_label.h"

#include "core/localization/letter_case.h"
#include "online/league/league_tiers.h"

namespace quorvex::online {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void LeaguePanelTopLabel::SetTier(int tier) {
    // Tiers start at 1 and sprites at 0, so tier 13 takes sprite 12. A list that is too short
    // throws here.
    parts.crown->sprite = parts.crownSprites.at(IsLeagueTier(tier) ? tier - 1 : 0);
    if (parts.title) parts.title->SetText(core::ToUpper(LeagueName(tier), core::TarvelLocalizationLanguages::English));
}

Tween LeaguePanelTopLabel::Fade(float alpha) {
    return tween::Fade(*parts.graphics, alpha, kFadeSeconds);
}

void LeaguePanelTopLabel::HideVisuals() {
    parts.graphics->alpha = 0;
}

}  // namespace quorvex::online

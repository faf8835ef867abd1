/*
 * Sells a restart of the bonus level for an ad or for gems, with the same restart function as the
 * grant of both sales.
 */
#include "menus/popups/offers/bonus_level_retry_popup.h"

#include "flow/levels/level_loader.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void BonusLevelRetryPopup::OnAwake() {
    // Used for the label and the charge alike, so the two cannot differ.
    constexpr int kPrice = 50;

    OpenOn(PopUpGroup::BonusLevelRetryPopup());
    parts.buyPriceText->SetText(std::to_string(kPrice));
    CloseOn(*parts.closeButton);
    SellForAd(*parts.watchAdButton, Placement::BonusLevelRetryPopup, flow::LevelLoader::RestartBonusLevel);
    OnPress(*parts.buyButton, [this] { SellForGems(kPrice, WhenShort::Warn, flow::LevelLoader::RestartBonusLevel); });
}

}  // namespace quorvex::menus

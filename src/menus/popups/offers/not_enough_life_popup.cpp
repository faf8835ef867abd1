/*
 * Sells one life for an ad or a fixed gem price, and shows the description only if the request's
 * flag is set.
 */
#include "menus/popups/offers/not_enough_life_popup.h"

#include "core/config/constants.h"
#include "level_ui/hud/currency_animator.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void NotEnoughLifePopup::OnAwake() {
    constexpr int kPrice = core::Constants::BUY_LIFE_GEM_COST;
    // Both sales share this grant, so an ad and a gem purchase give the same single life.
    const Grant oneLife = [] { level_ui::CurrencyAnimator::AnimateLife(1, 1, ScreenCenter()); };

    // Unlike offers whose request carries an answer callback, this one opens without any.
    PopUpGroup::ShowNotEnoughLifePopup().Subscribe(*this, [this](bool fromPlayButton) {
        if (Open()) EnableDescriptionText(fromPlayButton);
    });
    parts.buyPriceText->SetText(std::to_string(kPrice));
    CloseOn(*parts.closeButton);
    SellForAd(*parts.watchAdButton, Placement::NotEnoughLifePopup, oneLife);
    OnPress(*parts.buyButton, [this, oneLife] { SellForGems(kPrice, WhenShort::Warn, oneLife); });
}

}  // namespace quorvex::menus

/*
 * Sells the requested booster singly for an ad or gems, or in threes for gems. Each accepted
 * request stores the booster's type, prices and target point, and the button handlers, set up once
 * in OnAwake, read those fields later. Opening stops the level timer and hides the settings
 * button; closing undoes both.
 */
#include "menus/popups/offers/booster_shop_pop_up.h"

#include "core/localization/localize_me.h"
#include "core/player/player_data.h"
#include "gameplay/timer/main_level_timer.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

void BoosterShopPopUp::OnAwake() {
    PopUpGroup::ShowBoosterPopUp().Subscribe(
        *this, [this](const core::Booster& booster, Vec2 end, const PopUpCloseAction& answer) {
            // A request that Open turns down must not touch the fields, or the buttons would sell
            // something other than what is shown.
            if (!Open(answer)) return;
            ainmaEndPos = end;
            UpdateContent(booster);
        });
    CloseOn(*parts.closeButton);
    SellForAd(*parts.buyWithRewardedButton, Placement::BoosterShopPopUp, Boosters(1));
    OnPress(*parts.buy1xButton, [this] { SellForGems(gemCost, WhenShort::OpenShop, Boosters(1)); });
    OnPress(*parts.buy3xButton, [this] { SellForGems(gemCost3x, WhenShort::OpenShop, Boosters(3)); });
}

void BoosterShopPopUp::PopUpPage() {
    level_ui::Hud::EnableHideSettingsButton(false);
    gameplay::MainLevelTimer::SetMainLevelTimerScale(0);
    ScaleIn();
}

// Undoes PopUpPage in reverse order. The timer scale returns to 1 whatever it was before, so it is
// not a restore of a saved value.
void BoosterShopPopUp::ClosePanel() {
    ScaleOut();
    gameplay::MainLevelTimer::SetMainLevelTimerScale(1);
    level_ui::Hud::EnableHideSettingsButton(true);
}

void BoosterShopPopUp::UpdateContent(const core::Booster& booster) {
    boosterType = booster.boosterType;
    gemCost = booster.gemCost;
    gemCost3x = booster.gemCost3x;
    // Brings the gem amount on show level with the real one before the prices appear.
    Record().Gem.EqualizeFakeToReal();

    // The at call throws for a type without an entry, so looks needs one for each booster that can
    // be requested.
    const Look& look = parts.looks.at(boosterType);
    core::LocalizeMe::Show(*parts.title, look.title);
    core::LocalizeMe::Show(*parts.description, look.description);
    parts.picture->sprite = look.picture;
    for (const auto& icon : {parts.buyWithRewardedIcon, parts.buy1xIcon, parts.buy3xIcon}) icon->sprite = look.icon;
    parts.buy1xPriceText->SetText(std::to_string(gemCost));
    parts.buy3xPriceText->SetText(std::to_string(gemCost3x));
}

// Only the count is fixed when the grant is made; the type and target are read through this when
// it runs. That lets OnAwake build grants before any booster is known.
OfferPopup::Grant BoosterShopPopUp::Boosters(int count) {
    return
        [this, count] { level_ui::CurrencyAnimator::AnimateBooster(count, boosterType, ScreenCenter(), ainmaEndPos); };
}

}  // namespace quorvex::menus

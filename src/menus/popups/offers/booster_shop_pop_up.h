/*
 * Declares a popup whose content is looked up by booster type. The request fills the type, the
 * prices and the target point, and the sale buttons use them until the next accepted request.
 */
#pragma once

#include <map>

#include "core/localization/localization_contents.h"
#include "core/player/booster.h"
#include "menus/popups/offers/offer_popup.h"

namespace quorvex::menus {

/// Sells one kind of booster in the middle of a level, whose turn clock stands still meanwhile.
class BoosterShopPopUp final : public OfferPopup {
public:
    // The texts and sprites for one booster type. The sprites are plain pointers with no default,
    // so each entry must set both, and they must outlive the popup.
    struct Look {
        core::LocalizationContents title, description;
        const Sprite *picture, *icon;
    };

    struct Setup {
        Handle<Button> closeButton, buyWithRewardedButton, buy1xButton, buy3xButton;
        Handle<Image> picture, buyWithRewardedIcon, buy1xIcon, buy3xIcon;
        Handle<Label> buy1xPriceText, buy3xPriceText, title, description;
        std::map<core::Booster::BoosterType, Look> looks;
    };

    explicit BoosterShopPopUp(Setup setup)
        : OfferPopup({.popupBgType = PopupBgType::DarkColor,
                      .gemCounter = true,
                      .belongsToLevel = true,
                      .defaultRespond = PopUpRespond::Null}),
          parts(std::move(setup)) {}

private:
    void OnAwake() override;
    void PopUpPage() override;
    void ClosePanel() override;
    void UpdateContent(const core::Booster& booster);
    // Makes the action that pays out a sale; it captures this, so it must not outlive the popup.
    Grant Boosters(int count);

    Setup parts;
    core::Booster::BoosterType boosterType{};
    // The prices for one booster and for three; the second is a total, not a price per piece.
    int gemCost = 0, gemCost3x = 0;
    /// Where the bought boosters fly to.
    Vec2 ainmaEndPos{0};
};

}  // namespace quorvex::menus

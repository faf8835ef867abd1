#pragma once

#include <functional>

#include "menus/popups/pop_up.h"

namespace quorvex::core {
class Currency;
class EncryptedDataContainer;
}  // namespace quorvex::core

namespace quorvex::menus {

/// A popup that trades gems or an ad for something. Either way it grants, and then closes with Yes.
class OfferPopup : public IPopUp {
protected:
    using IPopUp::IPopUp;
    using Placement = services::RewardedAdType;
    /// May be empty, where the answer is all that is sold.
    using Grant = std::function<void()>;
    enum class WhenShort { Warn, OpenShop };

    /// An ad that is not watched to its end closes the popup with nothing.
    void SellForAd(Button& button, Placement placement, const Grant& grant = {});
    /// Short of gems, the popup stays open.
    void SellForGems(int price, WhenShort whenShort, const Grant& grant = {});

    static core::EncryptedDataContainer& Record();
    /// False, and nothing is taken, when there is not enough.
    static bool TryPay(core::Currency& currency, int price);
    /// Where rewards fly from.
    static Vec2 ScreenCenter() { return App().screen.Stage().Center(); }
    /// What an ad for gems is worth.
    static void GrantFreeGems();

private:
    void Deliver(const Grant& grant);
};

}  // namespace quorvex::menus

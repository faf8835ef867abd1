#pragma once

#include <vector>

#include "menus/popups/pop_up.h"

namespace quorvex::menus {

class DailyGiftUnit;

/// The popup with the week of gifts, in which the player taps today's.
class DailyGiftController final : public IPopUp {
public:
    struct Setup {
        std::vector<Handle<DailyGiftUnit>> giftUnits;
        /// A sibling of the units: their ground at first, and a shade over the other days after the claim.
        Handle<Image> bgImage;
        Handle<Button> closeButton;
    };

    explicit DailyGiftController(Setup setup) : IPopUp({}), parts(std::move(setup)) {}

    /// Whether a gift is due. It needs no scene.
    static bool CheckDailyGift();
    /// For developers: as if a day had passed. Answers whether a gift is then due.
    static bool ADD_DAY();

private:
    void OnAwake() override;
    void PopUpPage() override;
    void ClosePanel() override;

    void Claim(DailyGiftUnit& unit);
    Task<> CloseAfterFlight();
    void FadeGround(float alpha);

    Setup parts;
    TaskHandle closing;
};

}  // namespace quorvex::menus

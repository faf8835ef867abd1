#pragma once

#include "engine/engine.h"

namespace quorvex::menus {

/// One day's card in the daily gift.
class DailyGiftUnit final : public Component {
public:
    struct Setup {
        int DayIdx = 1;
        Handle<Button> giftButton;
        Handle<Node> contentText, checkedImageObj, glowObject;
    };

    explicit DailyGiftUnit(Setup setup) : parts(std::move(setup)) {}

    int DayIdx() const { return parts.DayIdx; }
    Button& GiftButton() const { return *parts.giftButton; }

    /// A day that cannot be claimed: one that has been, or one still to come.
    void CheckmarkUnit(bool on);
    /// Today: it glows, stands out and can be tapped.
    void ActivateUnit();
    /// Credits the day's gift, and flies it to the HUD.
    void GiveReward();

    Event<> rewardEvent;

private:
    Setup parts;
};

}  // namespace quorvex::menus

#pragma once

#include "gameplay/level/main_level_component.h"
#include "level_ui/cards/slot_picture.h"

namespace quorvex::level_ui {

/// The big card of the slot on which the player's spin stopped. A bad slot takes effect only if neither a second
/// chance nor the save offer keeps the turn. The card is inactive between results, so others own its routines.
class SpinWheelDisplayPanel final : public gameplay::MainLevelComponent {
public:
    struct Setup {
        SlotPicture slotPicture;
        Handle<ParticleSystem> orbEffect;
    };

    explicit SpinWheelDisplayPanel(Setup parts) : card(std::move(parts)) {}

    Task<> DisplayReward(gameplay::SlotWheelUnit slot);
    Task<> DisplaySkip(gameplay::SlotWheelUnit slot) { return DisplayPenalty(std::move(slot), false); }
    Task<> DisplayBankrupt(gameplay::SlotWheelUnit slot) { return DisplayPenalty(std::move(slot), true); }

private:
    Task<> DisplayPenalty(gameplay::SlotWheelUnit slot, bool bankrupt);
    Tween ShowCard(const gameplay::SlotWheelUnit& slot) const;
    void HideCard();
    static bool SpendSecondChance();

    Setup card;
};

}  // namespace quorvex::level_ui

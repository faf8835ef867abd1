/*
 * Keeps the group's events together and hands each out by reference, so that those who raise one
 * and the popup that subscribes to it meet on the same object without knowing each other. Popups
 * subscribe in OnAwake, which the group calls from OnInstanceCreate. A new event needs a field
 * here, an accessor below and a declaration in the header, with the same argument types in all
 * three, because a reference to one Event type cannot bind to another.
 */
#include "menus/popups/pop_up_group.h"

namespace quorvex::menus {

struct PopUpGroup::Events {
    // Not a matched pair per popup: two popups opened one over the other raise true twice, and
    // closing both raises false once, when the veil has faded out. Opening another during that
    // fade kills it, and its false with it.
    Event<bool> popupPopped;
    // An event with more than a close action needs a handler of the popup's own, because OpenOn
    // passes every argument straight to Open, which takes only the action.
    Event<core::Booster&, Vec2, PopUpCloseAction> showBoosterPopUp;
    Event<PopUpCloseAction> showBonusLevelPopup;
    Event<int, int, PopUpCloseAction> showNoStreakDecreaseOfferPopup;
    Event<> showQuitGamePopup;
    Event<> showQuitLevelPopup;
    Event<bool> showNotEnoughLifePopup;
    Event<> showRateusPopup;
    Event<> showDailyGiftPopup;
    Event<> showInGameShop;
    Event<> showBackFromShopPopup;
    Event<> showNotEnoughGemPopup;
    Event<const StreakPoint&, StreakSystemRewardBar&, PopUpCloseAction> showStreakSystemPrizeWindowPopup;
    Event<bool, PopUpCloseAction> showBankruptSkipturnPopup;
    Event<> showLeagueTutorialPopup;
    Event<PopUpCloseAction> bonusLevelRetryPopup;
    Event<std::string, int, PopUpCloseAction> showNotEnoughToBuyVowelPopup;
    Event<std::string> showCommonWarning;
    Event<std::string, float> showCommonMessage;
    Event<std::string> showCommonPermanentMessage;
};

Event<bool>& PopUpGroup::PopupPopped() {
    return Slot<Events>().popupPopped;
}

Event<core::Booster&, Vec2, PopUpCloseAction>& PopUpGroup::ShowBoosterPopUp() {
    return Slot<Events>().showBoosterPopUp;
}

Event<PopUpCloseAction>& PopUpGroup::ShowBonusLevelPopup() {
    return Slot<Events>().showBonusLevelPopup;
}

Event<int, int, PopUpCloseAction>& PopUpGroup::ShowNoStreakDecreaseOfferPopup() {
    return Slot<Events>().showNoStreakDecreaseOfferPopup;
}

Event<>& PopUpGroup::ShowQuitGamePopup() {
    return Slot<Events>().showQuitGamePopup;
}

// Raising this need not show a dialog: QuitLevelPopup::Ask ignores it once the level is decided,
// and leaves at once when neither a life nor the streak is at stake.
Event<>& PopUpGroup::ShowQuitLevelPopup() {
    return Slot<Events>().showQuitLevelPopup;
}

Event<bool>& PopUpGroup::ShowNotEnoughLifePopup() {
    return Slot<Events>().showNotEnoughLifePopup;
}

Event<>& PopUpGroup::ShowRateusPopup() {
    return Slot<Events>().showRateusPopup;
}

Event<>& PopUpGroup::ShowDailyGiftPopup() {
    return Slot<Events>().showDailyGiftPopup;
}

Event<>& PopUpGroup::ShowInGameShop() {
    return Slot<Events>().showInGameShop;
}

Event<>& PopUpGroup::ShowBackFromShopPopup() {
    return Slot<Events>().showBackFromShopPopup;
}

Event<>& PopUpGroup::ShowNotEnoughGemPopup() {
    return Slot<Events>().showNotEnoughGemPopup;
}

Event<const StreakPoint&, StreakSystemRewardBar&, PopUpCloseAction>& PopUpGroup::ShowStreakSystemPrizeWindowPopup() {
    return Slot<Events>().showStreakSystemPrizeWindowPopup;
}

Event<bool, PopUpCloseAction>& PopUpGroup::ShowBankruptSkipturnPopup() {
    return Slot<Events>().showBankruptSkipturnPopup;
}

Event<>& PopUpGroup::ShowLeagueTutorialPopup() {
    return Slot<Events>().showLeagueTutorialPopup;
}

Event<PopUpCloseAction>& PopUpGroup::BonusLevelRetryPopup() {
    return Slot<Events>().bonusLevelRetryPopup;
}

Event<std::string, int, PopUpCloseAction>& PopUpGroup::ShowNotEnoughToBuyVowelPopup() {
    return Slot<Events>().showNotEnoughToBuyVowelPopup;
}

// This and the two message events below are served by one shared warning box, which the group
// subscribes after the popups have awoken.
Event<std::string>& PopUpGroup::ShowCommonWarning() {
    return Slot<Events>().showCommonWarning;
}

Event<std::string, float>& PopUpGroup::ShowCommonMessage() {
    return Slot<Events>().showCommonMessage;
}

Event<std::string>& PopUpGroup::ShowCommonPermanentMessage() {
    return Slot<Events>().showCommonPermanentMessage;
}

}  // namespace quorvex::menus

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/runtime/singleton_behaviour.h"
#include "flow/state/state_handler.h"
#include "menus/popups/pop_up_respond.h"

namespace quorvex::core {
class Booster;
}

namespace quorvex::menus {

class CommonWarningPopup;
class IPopUp;
class StreakSystemRewardBar;
struct StreakPoint;

/// The front door to every popup, and the layer that stacks them over the menu and the levels. Raise a show event to
/// open one, on top of any that is open; without the menu scene nothing happens, and nobody answers.
class PopUpGroup final : public core::SingletonBehaviour<PopUpGroup>, public flow::IStateHandler {
public:
    struct Setup {
        /// Holds the popups and the background, which is kept directly under the top one.
        Handle<Node> popups;
        Handle<Button> bgButtonSprite;
        Handle<Image> bgFaderImage;
        /// What an Image background adds to the fader.
        Handle<CanvasGroup> bgGraphics;
        Handle<Node> bgFloorObject;
        Handle<Node> gemIndicator;
        Handle<Button> gemIndicatorButton;
        Handle<CommonWarningPopup> commonWarningPopup;
    };

    explicit PopUpGroup(Setup setup) : parts(std::move(setup)) {}

    /// A popup or the permanent message is on the screen, or still fading from it.
    static bool PopUpPageON();
    /// True at every opening; false once the last popup has faded.
    static Event<bool>& PopupPopped();
    /// Their class names, the top one last.
    static std::vector<std::string> OpenPopups();

    /// The booster to sell, and the point of the world to which the bought ones fly. Answers Yes or Null.
    static Event<core::Booster&, Vec2, PopUpCloseAction>& ShowBoosterPopUp();
    static Event<PopUpCloseAction>& ShowBonusLevelPopup();
    /// The streak point, and the player's money in the lost level.
    static Event<int, int, PopUpCloseAction>& ShowNoStreakDecreaseOfferPopup();
    static Event<>& ShowQuitGamePopup();
    static Event<>& ShowQuitLevelPopup();
    /// Whether the Play button asks.
    static Event<bool>& ShowNotEnoughLifePopup();
    static Event<>& ShowRateusPopup();
    static Event<>& ShowDailyGiftPopup();
    static Event<>& ShowInGameShop();
    static Event<>& ShowBackFromShopPopup();
    static Event<>& ShowNotEnoughGemPopup();
    /// The point reached, and the badge from which its prize flies in.
    static Event<const StreakPoint&, StreakSystemRewardBar&, PopUpCloseAction>& ShowStreakSystemPrizeWindowPopup();
    /// True for a bankruptcy, false for a skipped turn.
    static Event<bool, PopUpCloseAction>& ShowBankruptSkipturnPopup();
    static Event<>& ShowLeagueTutorialPopup();
    static Event<PopUpCloseAction>& BonusLevelRetryPopup();
    /// The description, and the price in gems.
    static Event<std::string, int, PopUpCloseAction>& ShowNotEnoughToBuyVowelPopup();

    /// A line that blinks three times.
    static Event<std::string>& ShowCommonWarning();
    /// A message for so many seconds.
    static Event<std::string, float>& ShowCommonMessage();
    /// A message that stays until the screen is touched.
    static Event<std::string>& ShowCommonPermanentMessage();

    static void CloseLastPopup();
    /// Closes, each with its default answer, the popups that ask for the player's move: the turn's clock has run out.
    static void CloseTurnPopups();
    /// For developers: lets a day pass for the daily gift, and shows it if it is then due.
    static void AddDailyGiftDay();
    /// For developers: tries the permanent message.
    static void DBG() { ShowCommonPermanentMessage().Raise("AQ"); }

private:
    friend class IPopUp;
    struct Events;

    void OnInstanceCreate() override;
    void OnGameStateExit(flow::GameStates fromState, flow::GameStates toState,
                         const flow::TransitionInfoPtr& info) override;

    void CloseEach(const std::function<bool(const IPopUp&)>& chosen);
    void Push(IPopUp& popup);
    void Remove(const IPopUp& popup);
    void FadeInBehind(const IPopUp& top, bool floorObjectOn);
    Tween Fade(float faderAlpha, float graphicsAlpha, Ease ease = Ease::OutQuad);
    void AnnounceIfClear();
    void ShowGemIndicator(bool on);

    Setup parts;
    std::vector<Handle<IPopUp>> popupStack;
    bool gemIndicatorOn = false;
};

}  // namespace quorvex::menus

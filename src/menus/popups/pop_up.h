#pragma once

#include <functional>
#include <optional>

#include "core/back_press/back_pressable.h"
#include "menus/popups/pop_up_respond.h"
#include "services/ads/ad_types.h"

namespace quorvex::menus {

class PopUpGroup;

/// The base of every popup. However it is tapped, an opening pays at most once, and closes and answers exactly once.
/// A popup is an inactive node under the group's `popups`, and listens to its own show event:
///
///     void FooPopup::OnAwake() {
///         OpenOn(PopUpGroup::ShowFooPopup());
///         CloseOn(*parts.closeButton);
///     }
class IPopUp : public core::IBackPressable {
public:
    using PopUpRespond = menus::PopUpRespond;
    enum class PopupBgType { None, DarkColor, Image };

    /// How one kind of popup sits in the group.
    struct Manner {
        PopupBgType popupBgType = PopupBgType::Image;
        bool floorObject = true;
        bool gemCounter = false;
        /// The HUD's lives stand over the veil, for a popup that sells them.
        bool lifeCounter = false;
        /// Closing puts the game's clock back to its normal speed.
        bool resetsTimeScale = false;
        /// It closes by itself when the level is left.
        bool belongsToLevel = false;
        /// It asks for the player's move, and closes with the default answer when the turn's clock runs out.
        bool belongsToTurn = false;
        /// The answer, unless it is accepted.
        PopUpRespond defaultRespond = PopUpRespond::No;
        /// The answer when the back key closes it, for an asker that must tell the key from a refusal.
        std::optional<PopUpRespond> backKeyRespond;
    };

    static constexpr float kSeconds = 0.35f;

    /// From Open until Close; the closing animation does not count.
    bool ON() const { return on; }
    /// Does nothing when it is closed already, or while its ad runs.
    void Close();

protected:
    explicit IPopUp(Manner popupManner) : manner(popupManner) {}

    /// Called by the group as it is created, while the popup is inactive: the place to subscribe.
    virtual void OnAwake() = 0;
    /// Shows the popup. Its node is inactive until then, even when it is reopened in the middle of closing.
    virtual void PopUpPage() { ScaleIn(); }
    /// Hides it, just before the answer is given.
    virtual void ClosePanel() { ScaleOut(); }

    /// False when it is open already: the second asker gets the default answer at once.
    bool Open(PopUpCloseAction closeAction = {});
    /// Closes with Yes.
    void Accept();
    PopUpRespond Respond() const { return respond; }

    /// For a show event that carries nothing, or only the close action.
    template <typename... Args>
    void OpenOn(Event<Args...>& show) {
        show.Subscribe(*this, [this](const Args&... closeAction) { Open(closeAction...); });
    }
    void CloseOn(Button& button) { button.onClick.Subscribe(*this, &IPopUp::Close); }
    /// Plays the button's sound and acts, unless the popup is closed, has paid or waits for its ad.
    void OnPress(Button& button, std::function<void()> action);
    /// Marks this opening as paid, for a popup that stays a while afterwards: its OnPress buttons do nothing more.
    void MarkPaid() { paid = true; }
    /// Holds the popup open until the ad is over.
    void WatchAd(services::RewardedAdType placement, std::function<void(bool rewarded)> onOver);

    void ScaleIn(float seconds = kSeconds);
    /// Deactivates the node at the end.
    void ScaleOut(float seconds = kSeconds, Ease ease = Ease::InBack);

private:
    friend class PopUpGroup;

    void OnBackPress() final;
    /// A closing popup stays on the screen for its animation, but none of its controls takes a press any more.
    void TakePresses(bool take);

    const Manner manner;
    Handle<PopUpGroup> group;
    PopUpCloseAction popUpCloseCallback;
    PopUpRespond respond = PopUpRespond::Null;
    bool on = false, paid = false, adRunning = false;
};

}  // namespace quorvex::menus

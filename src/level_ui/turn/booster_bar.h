#pragma once

#include "gameplay/level/main_level_component.h"
#include "level_ui/common/slider.h"
#include "level_ui/turn/booster_card.h"

namespace quorvex::level_ui {

/// The three boosters of a main level. A press uses one, or offers it for sale when none is owned.
class BoosterBar final : public gameplay::MainLevelComponent {
public:
    using BoosterType = core::Booster::BoosterType;

    struct Setup {
        /// Holds the rest, and slides.
        Handle<Node> rectTransform;
        float hidingDrop = 0;
        Handle<Node> tray;
        Handle<BoosterCard> hammerButton, secondChButton, luckySpinButton;
        /// Stays lit with the lucky spin while that is explained.
        Handle<Node> spinButton;
    };

    explicit BoosterBar(Setup setup);

    /// Whether the booster has been explained too seldom to go without.
    static bool TimeToShowHint(BoosterType type);
    static void IncreaseTutorialCount(BoosterType type);

    void EnablePanel(bool up);
    void UpdateAmounts();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnBoosterButtonClick(BoosterType type);
    void OfferForSale(core::Booster& booster);
    void Arm(BoosterType type);
    void StartRound(const gameplay::Contestant& contestant);
    void EndSpin(const gameplay::SlotWheelUnit& slot);
    void RetireLuckySpin() const;
    void MoveBesideKeyboard(bool beside) const;
    void EnableDisableBoosterButton(BoosterType type, bool on) const { CardOf(type).Button().SetInteractable(on); }
    /// An armed booster's button stays as it is.
    void EnableDisableBoosterButtons(bool on) const;
    void HighlightButton(BoosterType type, bool on) const { CardOf(type).Highlight(on); }
    BoosterCard& CardOf(BoosterType type) const;
    static bool IsArmed(BoosterType type);

    Setup bar;
    Slider slider;
    /// From a purchase until the boosters have flown in.
    bool forceNotToOpenBoosterPopup = false;
};

}  // namespace quorvex::level_ui

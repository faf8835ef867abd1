#pragma once

#include <optional>

#include "flow/feedback/audio_manager.h"
#include "gameplay/level/main_level_component.h"
#include "gameplay/wheel/slot_wheel.h"

namespace quorvex::gameplay {

/// Picks what a spin is worth and shows it: the player's on the big wheel or the lucky one, which come on stage for
/// it, and an opponent's on the small drum of a move card.
class SlotwheelController final : public MainLevelComponent {
public:
    struct Setup {
        /// Inactive, in its place on the stage.
        Handle<SlotWheel> slotWheel;
        Handle<SlotWheel> opponentsWheel;
        /// Built at the first lucky spin.
        Template<SlotWheel> luckySlotWheel;
        /// How far to the side, and how far down, a wheel is out of sight.
        Vec2 offStage{0};
    };

    /// For a spin's seconds: as long as the player's spin takes.
    static constexpr float kDefaultDuration = -1;

    explicit SlotwheelController(Setup parts) : wheels(std::move(parts)) {}

    /// Without a desired slot one is picked. `justSpinAndRender` is an opponent's spin: silent, and with no result
    /// event. A lucky spin always picks its own slot.
    void Spin(std::optional<SlotWheelUnit> desired, float seconds, bool justSpinAndRender, bool lucky);
    /// From the ordinary slots: the forced one, the developer's, or one by weight.
    SlotWheelUnit GetRandomUnit() const;
    /// For developers: the player's spin, to the first slot of that type.
    void TestSpin(SlotWheelUnitType desiredSlot);

private:
    void OnCreate() override;

    Task<> OrdinarySpin(SlotWheelUnit slot, float seconds);
    Task<> LuckySpin(float seconds);
    /// By weight alone: nothing forces a lucky spin.
    SlotWheelUnit GetRandomLuckyUnit() const { return luckyWheel->Table().GetRandom(App().dice); }
    Tween BringIn() const;
    Tween TakeAway() const;
    Tween Slide(const SlotWheel& wheel, Vec2 offset, float seconds, Ease ease) const;
    void AccelerateSound(float scale);

    Setup wheels;
    Handle<SlotWheel> luckyWheel;
    Vec2 slotWheelingRefPoint{0};
    /// Kept while it may still be sped up.
    std::optional<flow::AudioManager::WheelTurnSound> turningSound;
};

}  // namespace quorvex::gameplay

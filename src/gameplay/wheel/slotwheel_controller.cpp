/*
 * Settles the slot of a spin and plays the spin out on the stage. Spin has three ways: a lucky
 * spin and the player's ordinary one run as routines that bring a wheel in, turn it, rest and take
 * it away, while an opponent's just turns the small drum. Both routines raise
 * PlayerSlotWheelDisplayResultEvent as their last step, once the wheel is hidden. `turningSound`
 * links the ordinary spin to AccelerateSound and is emptied when the sound is no longer to be sped
 * up.
 */
#include "gameplay/wheel/slotwheel_controller.h"

#include "flow/game_manager.h"
#include "gameplay/level/tween_accelerate_manager.h"

namespace quorvex::gameplay {
namespace {

using flow::AudioManager;
using Speed = TweenAccelerateManager;

constexpr float kSpinSeconds = 3, kRestSeconds = 1;
constexpr float kSlideSeconds = 0.25f, kExchangeSeconds = 0.5f, kPitchSeconds = 0.25f;

}  // namespace

void SlotwheelController::OnCreate() {
    // The wheel still stands in its built place here, and the slides are measured from this point.
    slotWheelingRefPoint = wheels.slotWheel->GetNode().position;
    Bus().GetRandomSlotWheelUnit = [this] { return GetRandomUnit(); };
    Bus().Spin = std::bind_front(&SlotwheelController::Spin, this);
    Events().SpinButtonPressedEvent.Subscribe(*this, [this](bool lucky) { Spin({}, kDefaultDuration, false, lucky); });
    Speed::OnTweenAccelerationChanged().Subscribe(*this, &SlotwheelController::AccelerateSound);
}

SlotWheelUnit SlotwheelController::GetRandomUnit() const {
    const SlotTable& table = wheels.slotWheel->Table();
    // NONE is in no table, so FirstOfType gives null for it and the choice falls through to the
    // next source. A type that this wheel lacks does the same.
    if (const SlotWheelUnit* forced = table.FirstOfType(Bus().ForceSpinResult)) {
        LogWarning("Forced Slotwheel to: {}", forced->unitName);
        return *forced;
    }
    if (const auto& test = flow::GameManager::TestParameters(); test.TestMode) {
        const auto type = Level().IsPlayersTurn() ? test.playerTestSpinwheelUnit : test.botTestSpinWheelUnit;
        if (const SlotWheelUnit* wanted = table.FirstOfType(type)) return *wanted;
    }
    return table.GetRandom(App().dice);
}

void SlotwheelController::TestSpin(SlotWheelUnitType desiredSlot) {
    if (const auto* slot = wheels.slotWheel->Table().FirstOfType(desiredSlot)) {
        Spin(*slot, kDefaultDuration, false, false);
    }
}

void SlotwheelController::Spin(std::optional<SlotWheelUnit> desired, float seconds, bool justSpinAndRender,
                               bool lucky) {
    if (seconds == kDefaultDuration) seconds = kSpinSeconds;
    if (lucky) {
        StartRoutine(LuckySpin(seconds));
        return;
    }
    const SlotWheelUnit slot = desired ? *desired : GetRandomUnit();
    if (justSpinAndRender) {
        // The slot comes from the big wheel's table and the drum turns by its `wheelIdx`, so both
        // wheels need the same slots in the same order.
        Speed::RegisterTween(wheels.opponentsWheel->TurnTheWheel(slot, seconds));
    } else {
        StartRoutine(OrdinarySpin(slot, seconds));
    }
}

// At normal speed the default spin takes 0.25 + 3 + 1 + 0.25 = 4.5 seconds. The slot is held by
// value because the routine outlives the call to Spin.
Task<> SlotwheelController::OrdinarySpin(SlotWheelUnit slot, float seconds) {
    co_await BringIn();
    turningSound = AudioManager::PlaySpinWheelTurnSound(seconds);
    // The player may have tapped while the wheel was still coming in.
    AccelerateSound(Speed::CurrentTimeScale());
    co_await Speed::RegisterTween(wheels.slotWheel->TurnTheWheel(slot, seconds));
    turningSound.reset();
    co_await Speed::WaitForSecondsAccelerated(kRestSeconds);
    co_await TakeAway();
    wheels.slotWheel->SetActive(false);
    Events().PlayerSlotWheelDisplayResultEvent.Raise(slot);
}

// The lucky drum cannot be hurried, so its sound keeps its pitch too.
Task<> SlotwheelController::LuckySpin(float seconds) {
    const Vec2 right{wheels.offStage.x, 0};
    co_await BringIn();
    if (!luckyWheel) luckyWheel = wheels.luckySlotWheel(GetNode());
    luckyWheel->GetNode().position = slotWheelingRefPoint + right;
    luckyWheel->SetActive(true);
    co_await WaitForSeconds(kSlideSeconds);
    // Not awaited, so that the two wheels overlap: counted from here, this one is gone at 0.5
    // seconds, while the lucky one starts at 0.25 and arrives at 0.75.
    Slide(*wheels.slotWheel, -right, kExchangeSeconds, Ease::InBack);
    co_await WaitForSeconds(kSlideSeconds);
    co_await Slide(*luckyWheel, Vec2{0}, kExchangeSeconds, Ease::OutBack);
    wheels.slotWheel->SetActive(false);

    const SlotWheelUnit slot = GetRandomLuckyUnit();
    AudioManager::PlaySpinWheelTurnSound(seconds);
    co_await luckyWheel->TurnTheWheel(slot, seconds);
    co_await Speed::WaitForSecondsAccelerated(kRestSeconds);
    co_await Slide(*luckyWheel, right, kExchangeSeconds, Ease::InBack);
    luckyWheel->SetActive(false);
    Events().PlayerSlotWheelDisplayResultEvent.Raise(slot);
}

Tween SlotwheelController::BringIn() const {
    Node& body = wheels.slotWheel->GetNode();
    // Placed anew each time, because a lucky spin leaves the wheel out to the left.
    body.position = slotWheelingRefPoint - Vec2{0, wheels.offStage.y};
    body.SetActive(true);
    tween::Fade(body.GetOrAdd<CanvasGroup>(), 1, kSlideSeconds);
    AudioManager::PlaySwipeSound();
    return Speed::RegisterTween(Slide(*wheels.slotWheel, Vec2{0}, kSlideSeconds, Ease::OutCubic));
}

Tween SlotwheelController::TakeAway() const {
    tween::Fade(wheels.slotWheel->GetNode().GetOrAdd<CanvasGroup>(), 0, kSlideSeconds).SetEase(Ease::InQuad);
    AudioManager::PlaySwipeSound();
    return Speed::RegisterTween(Slide(*wheels.slotWheel, {0, -wheels.offStage.y}, kSlideSeconds, Ease::InBack));
}

Tween SlotwheelController::Slide(const SlotWheel& wheel, Vec2 offset, float seconds, Ease ease) const {
    return tween::Move(wheel.GetNode(), slotWheelingRefPoint + offset, seconds).SetEase(ease);
}

void SlotwheelController::AccelerateSound(float scale) {
    if (!turningSound || scale == 1) return;
    tween::Value(*this, turningSound->pitch, turningSound->pitch * scale, kPitchSeconds,
                 [voice = turningSound->source](float pitch) { App().mixer.SetPitch(voice, pitch); });
    // The tween has its own copy of the source, so this can be emptied at once, and a later change
    // of speed then leaves the pitch alone. A scale of 1 returns earlier and keeps the sound for a
    // later tap.
    turningSound.reset();
}

}  // namespace quorvex::gameplay

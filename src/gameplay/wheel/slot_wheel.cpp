/*
 * Turns a drum to a chosen slot and draws it by squeezing flat bands and labels. TurnTheWheel runs
 * one tween whose steps go through RollTo, which lays out the slices again and may kick the pins
 * when another slot has come under them. Both the picture and SlotUnderPins follow from `angle`.
 */
#include "gameplay/wheel/slot_wheel.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

namespace quorvex::gameplay {
namespace {

constexpr float kFullTurn = 360, kTurns = 3;
constexpr Ease kSpinEase = Ease::OutCubic, kPinEase = Ease::OutQuad;
constexpr float kPinAngle = 13, kPinSeconds = 0.09f;
/// A kick's angle is divided by its slowness, which would otherwise start at zero.
constexpr float kLeastSlowness = 0.45f;
/// How much narrower a label is at the drum's horizon, where it is furthest away.
constexpr float kPerspective = 0.16f;

}  // namespace

const SlotWheelUnit& SlotWheel::SlotUnderPins() const {
    const auto slots = drum.table.SlotWheelUnits();
    // With 12 slices of 30 degrees, an angle of 60 means that two slices have passed, so slot 10
    // is under the pins.
    const auto passed = static_cast<std::size_t>(std::lround(angle / SliceAngle())) % slots.size();
    return slots[(slots.size() - passed) % slots.size()];
}

float SlotWheel::GetTheTotalSlotAngle(const SlotWheelUnit& slot) const {
    // A slot's index takes off less than one turn, so the target lies above 720 and the drum rolls
    // forward by more than a full turn.
    return kTurns * kFullTurn - SliceAngle() * static_cast<float>(slot.wheelIdx);
}

Tween SlotWheel::TurnTheWheel(const SlotWheelUnit& slot, float seconds) {
    turn.Kill();
    angle = std::fmod(angle, kFullTurn);
    turn = tween::Value(*this, 0, 1, seconds, [this, from = angle, to = GetTheTotalSlotAngle(slot)](float progress) {
        RollTo(std::lerp(from, to, Evaluate(kSpinEase, progress)), progress);
    });
    // The easing is already applied in the step above, because RollTo needs the raw progress for
    // the pins.
    return turn.SetEase(Ease::Linear);
}

void SlotWheel::RollTo(float degrees, float progress) {
    const int before = SlotUnderPins().wheelIdx;
    angle = degrees;
    LayOut();
    if (SlotUnderPins().wheelIdx != before && !kick.IsActive()) KickPins(progress);
}

void SlotWheel::LayOut() const {
    const float width = SliceAngle();
    const auto heightAt = [this](float degrees) {
        return -drum.radius * std::sin(glm::radians(std::clamp(degrees, -90.f, 90.f)));
    };
    float start = angle;
    for (const auto& [band, label] : drum.slices) {
        const float middle = std::remainder(start, kFullTurn);
        start += width;
        const float top = heightAt(middle - width / 2), bottom = heightAt(middle + width / 2);
        const float facing = std::cos(glm::radians(middle));
        // Heights are clamped at the horizon, so a slice wholly behind it has no height left and
        // is hidden. For a slice 30 degrees wide that begins with its middle at 105.
        band->SetActive(top > bottom);
        label->SetActive(facing > kPerspective);
        band->position.y = label->position.y = (top + bottom) / 2;
        band->size.y = top - bottom;
        label->scale = {1 - kPerspective * (1 - facing), facing};
    }
}

// A fast drum flicks the pins far and quickly, and a slow one only nudges them.
void SlotWheel::KickPins(float progress) {
    // At the start 13 / 0.45 gives about 29 degrees in 0.04 seconds each way, and at the end it is
    // 13 degrees in 0.09.
    const float slowness = std::max(Evaluate(kPinEase, progress), kLeastSlowness);
    kick = tween::Value(*this, 0, kPinAngle / slowness, kPinSeconds * slowness, [this](float degrees) {
        drum.pinArmLeft->rotation = -degrees;
        drum.pinArmRight->rotation = degrees;
    });
    kick.SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

}  // namespace quorvex::gameplay

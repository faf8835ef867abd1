/*
 * Turns a picture a full circle every three seconds while open, and stops it on closing.
 */
#include "online/waiting/spinner.h"

namespace quorvex::online {
namespace {

constexpr float kSecondsPerTurn = 3;

}  // namespace

void Spinner::Open() {
    LogInfo("===> Loading screen spinner ON");
    UIElementBase::Open();
    // Opening twice must not leave two tweens turning the same picture.
    rotation.Kill();
    spinnerImage->rotation = 0;
    rotation = tween::Rotate(*spinnerImage, -360, kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
}

void Spinner::Close() {
    LogInfo("===> Loading screen spinner OFF");
    UIElementBase::Close();
    rotation.Kill();
}

}  // namespace quorvex::online

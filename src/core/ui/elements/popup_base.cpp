/*
 * Starts the inherited fade, then slides the window to its resting height from 150 units away.
 */
#include "core/ui/elements/popup_base.h"

namespace quorvex::core {

void PopupBase::Open() {
    FadingTabBase::Open();
    // Kept from the first opening, since a later one may find the window still in mid-slide.
    if (!initialAnchoredPosition) initialAnchoredPosition = popup->position;
    popup->position = *initialAnchoredPosition + Vec2{0, isUpward ? -kAnimationOffsetY : kAnimationOffsetY};
    tween::MoveY(*popup, initialAnchoredPosition->y, fadeInDuration).SetEase(fadeEase);
}

}  // namespace quorvex::core

/*
 * Wraps opening and closing in alpha tweens of a CanvasGroup, with a hook for the end of each.
 */
#include "core/ui/elements/fading_tab_base.h"

namespace quorvex::core {

void FadingTabBase::Open() {
    TabBase::Open();
    Fade(0, 1, fadeInDuration).OnComplete(*this, [this] { OnFadeInAndOpened(); });
}

void FadingTabBase::Close() {
    Fade(1, 0, fadeOutDuration).OnComplete(*this, [this] {
        // Deactivation waits for the end of the tween, or the fade out would not be seen.
        CloseImmediately();
        OnFadeOutAndClosed();
    });
}

Tween FadingTabBase::Fade(float from, float to, float seconds) {
    auto& canvasGroup = GetNode().GetOrAdd<CanvasGroup>();
    canvasGroup.alpha = from;
    return tween::Fade(canvasGroup, to, seconds).SetEase(fadeEase);
}

}  // namespace quorvex::core

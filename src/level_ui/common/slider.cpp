/*
 * Moves a panel between its built height and one lower by the drop: built at y 100 with a drop of
 * 300, it hides at -200.
 */
#include "level_ui/common/slider.h"

namespace quorvex::level_ui {

Slider::Slider(Node& slidingPanel, float drop, Motion slideMotion)
    : panel(slidingPanel),
      group(slidingPanel.GetOrAdd<CanvasGroup>()),
      motion(slideMotion),
      shownY(slidingPanel.position.y),
      hiddenY(shownY - drop),
      shown(slidingPanel.IsActive()) {
    if (!shown) panel->position.y = hiddenY;
}

Tween Slider::Show(bool on) {
    if (on == shown) return slide;
    shown = on;
    // Without this, a slide that was reversed halfway could still switch the panel off at its end.
    slide.Kill();
    group->blocksTouches = false;
    panel->SetActive(true);
    slide = tween::MoveY(*panel, on ? shownY : hiddenY, motion.seconds).SetEase(on ? motion.showEase : Ease::InBack);
    return slide.OnComplete(*panel, [arrived = group, on] {
        arrived->blocksTouches = on;
        arrived->SetActive(on);
    });
}

}  // namespace quorvex::level_ui

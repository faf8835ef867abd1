/*
 * Gives one tab its looks: locking changes them at once, while selection animates them. The
 * constructor records the icon's place and the caption's colour, and deselecting returns to these.
 */
#include "menus/pages/tab_bar_button.h"

namespace quorvex::menus {
namespace {

constexpr float kLockedAlpha = 0.25f;

}  // namespace

TabBarButton::TabBarButton(Setup setup)
    : parts(std::move(setup)),
      firstIconLocalPosition(parts.selectedTabIcon->GetNode().position),
      idleCaptionColor(parts.caption->color) {}

void TabBarButton::ActivateDeactivate(bool on) {
    activated = on;
    parts.selectedTabIcon->color = Color{}.WithAlpha(on ? 1 : kLockedAlpha);
    if (parts.lockMark) parts.lockMark->SetActive(!on);
}

void TabBarButton::SetSelectedIcon(bool on, float newSize, float duration, Ease ease) {
    Node& icon = parts.selectedTabIcon->GetNode();
    const float size = on ? newSize : 1;
    tween::Fade(*parts.selectedTabIconImage, on ? 1 : 0, duration).SetEase(ease);
    tween::Scale(icon, size, duration).SetEase(ease);
    // Measured from the recorded place and not the present one, so repeated or interrupted
    // selections do not climb. An icon 80 high rises by 20.
    tween::MoveY(icon, firstIconLocalPosition.y + (on ? icon.size.y / 4 : 0), duration).SetEase(ease);
    tween::Scale(parts.caption->GetNode(), size, duration).SetEase(ease);
    tween::Recolor(*parts.caption, on ? parts.selectedCaptionColor : idleCaptionColor, duration).SetEase(ease);
}

}  // namespace quorvex::menus

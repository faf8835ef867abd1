/*
 * Takes stock of the controls in the scene tree and answers whether a touch would reach them. The
 * constructor gathers the composition and each visible control's centre in window pixels; the
 * queries map a pixel back and look up what lies there.
 */
#include "soak/glance.h"

namespace quorvex::soak {

Glance::Glance() {
    composition.Gather(App().scenes.Tree());
    const Transform toWindow = App().screen.ToWindow();
    for (const auto& [component, context] : composition.Items()) {
        if (const auto* control = dynamic_cast<const Control*>(component); control && context.alpha > 0) {
            controls.push_back({control, toWindow * (context.placement.toWorld * context.placement.rect.Center())});
        }
    }
}

bool Glance::CanTap(const Target& target) const {
    if (!target.control->Responds()) return false;
    const UiComponent* hit = composition.ComponentAt(App().screen.ToWindow().Inverse() * target.pixel);
    // The hit may be a different component from the control, so what counts is the control that it
    // resolves to.
    return hit && Input::ControlFor(&hit->GetNode()) == target.control;
}

bool Glance::Reaches(Vec2 pixel) const {
    const UiComponent* hit = composition.ComponentAt(App().screen.ToWindow().Inverse() * pixel);
    const Control* control = hit ? Input::ControlFor(&hit->GetNode()) : nullptr;
    return control && control->Responds();
}

std::optional<Glance::Target> Glance::Find(std::string_view name) const {
    for (const Target& target : controls) {
        // Names may repeat: one that is covered or disabled is passed over for a later one that
        // can be tapped.
        if (target.GetNode().name == name && CanTap(target)) return target;
    }
    return {};
}

}  // namespace quorvex::soak

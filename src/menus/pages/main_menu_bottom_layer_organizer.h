#pragma once

#include <vector>

#include "core/ui/top_layer_notch_adjust.h"

namespace quorvex::menus {

/// A display with a cut-out has a gesture strip at its bottom too: this lifts the menu's controls clear of it.
class MainMenuBottomLayerOrganizer final : public Component {
public:
    struct Setup {
        /// Grows upwards.
        Handle<Node> tabLayer;
        /// Moves up: the avatar, the Play button and the league bar.
        Handle<Node> homeControls;
        /// Stretch up their parents from the bar's top, and end there still: the pages' lists.
        std::vector<Handle<Node>> pageEnds;
    };

    explicit MainMenuBottomLayerOrganizer(Setup setup) : parts(std::move(setup)) {}

private:
    void OnCreate() override {
        const float expandAmount = core::TopLayerNotchAdjust::SafeDistanceFromTopAfterNotch();
        parts.tabLayer->size.y += expandAmount;
        parts.homeControls->position.y += expandAmount;
        for (const Handle<Node>& end : parts.pageEnds) {
            end->size.y -= expandAmount;
            end->position.y += expandAmount * (1 - end->pivot.y);
        }
    }

    Setup parts;
};

}  // namespace quorvex::menus

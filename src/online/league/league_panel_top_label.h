#pragma once

#include <vector>

#include "engine/engine.h"

namespace quorvex::online {

/// The badge of a league tier.
class LeaguePanelTopLabel final : public Component {
public:
    struct Setup {
        Handle<Image> crown;
        /// One for each tier, from the lowest up, with its numeral drawn in.
        std::vector<const Sprite*> crownSprites;
        /// Optional: the tier's name.
        Handle<Label> title;
        Handle<CanvasGroup> graphics;
    };

    explicit LeaguePanelTopLabel(Setup setup) : parts(std::move(setup)) {}

    /// A number that is no tier is drawn as the lowest.
    void SetTier(int tier);
    Tween Fade(float alpha);
    void HideVisuals();

private:
    Setup parts;
};

}  // namespace quorvex::online

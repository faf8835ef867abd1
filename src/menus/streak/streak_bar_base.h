#pragma once

#include "menus/streak/streak_system_controller.h"

namespace quorvex::menus {

/// What the menu's and the level's streak bar share: the line that fills, and the step up the ladder.
class StreakBarBase : public Component {
public:
    struct Filler {
        Handle<Image> fillerBar;
        /// A child of the line, which rides on the end of its filled part.
        Handle<Node> fillerEffect;
    };

protected:
    using AnimFinishAction = StreakSystemController::AnimFinishAction;

    explicit StreakBarBase(Filler line) : filler(std::move(line)) {}

    /// Shows a rise that the record has made already and answers Yes; on the top point it answers No at once.
    Task<> IncreaseStreakPoint(StreakStep step, AnimFinishAction answer);
    /// The number has already risen.
    virtual Task<> ShowIncrease() = 0;

    void SetFill(float share);
    /// The tween is over at once unless it is animated.
    Tween FillBaar(float share, bool animate);

    Filler filler;

private:
    Tween filling;
};

}  // namespace quorvex::menus

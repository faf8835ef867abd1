#pragma once

#include "engine/engine.h"
#include "flow/state/state_handler.h"

namespace quorvex::level_ui::bonus {

/// Takes the bonus level's interface away as soon as the game turns to another state.
class BonusLevelUI final : public Component, public flow::IStateHandler {
public:
    explicit BonusLevelUI(Canvas& levelCanvas) : canvas(levelCanvas) {}

private:
    void OnCreate() override { EnlistIntoStateHandlers(); }
    void OnGameStateExit(flow::GameStates /*fromState*/, flow::GameStates toState,
                         const flow::TransitionInfoPtr& /*info*/) override {
        if (toState != flow::GameStates::None) canvas->visible = toState == flow::GameStates::BonusLevel;
    }

    Handle<Canvas> canvas;
};

}  // namespace quorvex::level_ui::bonus

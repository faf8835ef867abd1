#pragma once

#include "engine/engine.h"
#include "flow/state/state_handler.h"

namespace quorvex::level_ui {

/// Shows the main level's interface in its own game state only.
class MainLevelUI final : public Component, public flow::IStateHandler {
public:
    explicit MainLevelUI(Canvas& levelCanvas) : canvas(levelCanvas) {}

    void EnableDisableCanvas(bool on) const { canvas->visible = on; }

private:
    void OnCreate() override { EnlistIntoStateHandlers(); }
    void OnGameStateEnter(flow::GameStates /*fromState*/, flow::GameStates toState,
                          const flow::TransitionInfoPtr& /*info*/) override {
        if (toState != flow::GameStates::None) EnableDisableCanvas(toState == flow::GameStates::MainLevel);
    }

    Handle<Canvas> canvas;
};

}  // namespace quorvex::level_ui

#pragma once

#include <memory>
#include <string_view>

#include "core/runtime/singleton_behaviour.h"
#include "flow/state/state_handler.h"
#include "flow/test_parameters_so.h"

namespace quorvex::online {
struct UserAccountMetadata;
}

namespace quorvex::flow {

/// Holds the game's state and tells the state handlers about it. It also starts the outside services, at launch and
/// whenever the connection returns, and saves the player's record when the game quits.
class GameManager final : public core::SingletonBehaviour<GameManager>, public IStateHandler {
public:
    GameManager() : SingletonBehaviour(core::kLongLivedManager) {}

    /// None until the menu first starts, and where there is no game manager.
    static GameStates CurrentState();
    /// Tells every handler of the exit, switches, and tells every handler of the entry. Asking for the current state
    /// does nothing.
    static void ChangeState(GameStates toState, TransitionInfoPtr info = std::make_shared<StateTransitionInfo>());
    static StateHandlersSO& StateDependencyInjector() { return StateHandlerSO(); }
    static TestParametersSO& TestParameters() { return Slot<TestParametersSO>(); }

    /// For developers: logs, a line each, the types of the game's code that are defined in that namespace, such as
    /// "quorvex::menus". Nested types count, those of anonymous namespaces do not.
    static void GetNS(std::string_view namespaceName);
    /// For designers: logs the default booster prices in the form that the remote configuration takes.
    static void DBG();
    /// For designers: logs the played levels, and how many are left.
    static void DebugLeveldata();
    /// For developers: reads a progress snapshot copied from an account, without applying it. Throws for any other
    /// text.
    static online::UserAccountMetadata JsonText(std::string_view jsonToRead);

private:
    void OnInstanceCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationQuit() override { StopFlagPipeline(); }
    void OnDestroy() override;
    void OnGameStateEnter(GameStates fromState, GameStates toState, const TransitionInfoPtr& info) override;
    void StopFlagPipeline();

    GameStates currentState = GameStates::None;
    /// Of the last entry into the menu.
    TaskHandle flagPipeline;
    TransitionInfoPtr flagPipelineInfo;
};

}  // namespace quorvex::flow

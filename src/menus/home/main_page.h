#pragma once

#include <optional>

#include "core/runtime/singleton_behaviour.h"
#include "flow/state/state_handler.h"

namespace quorvex::menus {

class PlayButton;
class TabPage;

/// The Home page. It loads the next level ahead of time, holds it back, and starts it when Play is pressed.
class MainPage final : public core::SingletonBehaviour<MainPage>, public flow::IStateHandler {
public:
    struct Setup {
        Handle<TabPage> tabPage;
        Handle<PlayButton> playButton;
        /// All that is on the page.
        Handle<Node> panel;
    };

    explicit MainPage(Setup setup) : SingletonBehaviour({.duplicateDestroysNode = true}), parts(std::move(setup)) {}

    /// Whether the next level is loaded ahead of time without being asked for.
    static bool AutoLoadLevel();
    static void SetAutoLoadLevel(bool on);

    /// Replaces the held level. Outside the menu it does nothing, as it would swap the level that is being played.
    static std::optional<SceneOperation> LoadLastUnlockedMainLevel();
    /// Lets the held level start, and answers true once it has. False when none is held.
    static Task<bool> ActivateSceneLoaded();

    void OpenClosePanel(bool open);
    void ActivateDeactivatePlayButton(bool on);
    void OnPressPlayButton();
    /// Gives up the level that is held back, if there is one.
    void DropHeldLevel();

private:
    struct HeldLevel {
        SceneOperation operation;
        bool isMainLevel = true;
    };

    void OnInstanceCreate() override;
    void OnGameStateEnter(flow::GameStates fromState, flow::GameStates toState,
                          const flow::TransitionInfoPtr& info) override;

    Task<> LoadFirstLevel();

    Setup parts;
    std::optional<HeldLevel> asyncLevelLoad;
};

}  // namespace quorvex::menus

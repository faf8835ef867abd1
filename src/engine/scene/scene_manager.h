#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/waits.h"
#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace quorvex::engine {

enum class LoadMode {
    /// In place of every loaded scene.
    Single,
    Additive
};

/// A load or an unload, which finishes on a later frame. Copies refer to the same operation.
class SceneOperation {
public:
    /// While activation is not allowed the load waits and the scene does not exist. Other operations pass it.
    void AllowActivation(bool allowed) const { state->allowed = allowed; }
    bool IsActivationAllowed() const { return state->allowed; }
    /// Gives up an operation that has not finished: it counts as done, and nobody is told.
    void Cancel() const { state->done = true; }
    bool IsDone() const { return state->done; }
    const std::string& SceneName() const { return state->scene; }

    /// Raised after the creation hooks of a loaded scene, or when an unloaded one is gone.
    Event<>& Completed() const { return state->completed; }

    auto operator co_await() const {
        return WaitUntil([*this] { return IsDone(); });
    }

private:
    friend class SceneManager;

    enum class Kind { Replace, Add, Unload };

    struct State {
        std::string scene;
        Kind kind;
        std::int64_t askedOnFrame;
        bool allowed = true, done = false;
        Event<> completed;
    };

    explicit SceneOperation(State initial) : state(std::make_shared<State>(std::move(initial))) {}

    std::shared_ptr<State> state;
};

/// The tree of everything loaded. A scene is a node that covers the stage, made by a registered builder.
class SceneManager {
public:
    using Builder = std::function<void(Node& root)>;

    SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const { return builders.contains(name); }

    /// Throws for a name that was not registered.
    SceneOperation Load(std::string name, LoadMode mode);
    /// Unloading a scene that is not there completes all the same.
    SceneOperation Unload(std::string name);

    /// The root of a loaded scene, or null.
    Node* FindScene(std::string_view name) const;
    /// In the order in which they were loaded.
    std::vector<Handle<Node>> LoadedScenes() const;
    /// Where things that belong to no particular node are made. It falls back to the oldest loaded scene.
    Node& ActiveScene() const;
    void SetActiveScene(std::string_view name) { activeScene = FindScene(name); }
    /// The scene that is never unloaded.
    Node& Persistent() const { return *persistent; }
    Node& Tree() { return tree; }

    /// The first such component in any scene, active or not. It walks the whole tree: keep the answer.
    template <typename T>
    T* FindComponent() const {
        return tree.GetInChildren<T>();
    }

    void RunOperations();
    void DestroyAll();

private:
    SceneOperation Request(std::string name, SceneOperation::Kind kind);
    void Run(SceneOperation::State& operation);

    std::map<std::string, Builder, std::less<>> builders;
    std::vector<SceneOperation> pending;
    Node tree{""};
    Handle<Node> persistent, activeScene;
};

}  // namespace quorvex::engine

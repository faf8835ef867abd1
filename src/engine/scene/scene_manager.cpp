/*
 * Keeps the loaded scenes as children of one root node, behind a persistent scene that is always
 * made first. Loads and unloads are queued by Request() and carried out by RunOperations() on a
 * later frame, each sharing its state with the copies that callers hold. Run() clears away old
 * scenes before it builds a new one.
 */
#include "engine/scene/scene_manager.h"

#include <stdexcept>

#include "engine/application.h"

namespace quorvex::engine {

SceneManager::SceneManager() {
    // The root has no parent to take activity from, and AddChild() copies the flag, so it is set
    // first.
    tree.activeInHierarchy = true;
    persistent = tree.Stretch().AddChild("Persistent").Stretch();
}

void SceneManager::Register(std::string name, Builder builder) {
    builders.insert_or_assign(std::move(name), std::move(builder));
}

SceneOperation SceneManager::Load(std::string name, LoadMode mode) {
    if (!IsRegistered(name)) throw std::invalid_argument("There is no scene named " + name);
    using enum SceneOperation::Kind;
    return Request(std::move(name), mode == LoadMode::Single ? Replace : Add);
}

SceneOperation SceneManager::Unload(std::string name) {
    return Request(std::move(name), SceneOperation::Kind::Unload);
}

SceneOperation SceneManager::Request(std::string name, SceneOperation::Kind kind) {
    return pending.emplace_back(SceneOperation({std::move(name), kind, App().clock.Frame()}));
}

Node* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : tree.Children()) {
        if (scene->name == name) return scene.get();
    }
    return nullptr;
}

std::vector<Handle<Node>> SceneManager::LoadedScenes() const {
    std::vector<Handle<Node>> scenes;
    // Child 0 is the persistent scene.
    for (const auto& scene : tree.Children().subspan(1)) scenes.emplace_back(*scene);
    return scenes;
}

Node& SceneManager::ActiveScene() const {
    if (activeScene) return *activeScene;
    return tree.Children().size() > 1 ? *tree.Children()[1] : *persistent;
}

void SceneManager::RunOperations() {
    // The count is fixed up front, so operations queued by hooks or listeners wait for the next
    // call. Indexing still works when such a request makes the vector grow.
    for (std::size_t i = 0, count = pending.size(); i < count; ++i) {
        const auto operation = pending[i].state;
        // A load asked for on frame 10 runs on frame 11 at the earliest.
        if (operation->done || !operation->allowed || operation->askedOnFrame == App().clock.Frame()) continue;
        Guarded(operation->scene, [&] { Run(*operation); });
        // Set before the event, so that listeners find the operation done.
        operation->done = true;
        operation->completed.Raise();
        operation->completed.Clear();
    }
    std::erase_if(pending, [](const SceneOperation& operation) { return operation.IsDone(); });
}

// No game code is on the stack here, so what leaves can be gone before what comes is created.
void SceneManager::Run(SceneOperation::State& operation) {
    using enum SceneOperation::Kind;
    if (operation.kind == Replace) {
        for (const auto& scene : LoadedScenes()) scene->Destroy();
    } else if (Node* scene = FindScene(operation.scene); scene && operation.kind == Unload) {
        scene->Destroy();
    }
    App().lifecycle.DestroyDoomed();
    if (operation.kind == Unload) return;
    tree.Instantiate(operation.scene, [&](Node& root) { builders.at(operation.scene)(root.Stretch()); });
}

void SceneManager::DestroyAll() {
    pending.clear();
    // Newest first: a level goes before the menu under it, and the long-lived managers go last.
    while (tree.Children().size() > 1 || !persistent->Children().empty()) {
        (tree.Children().size() > 1 ? tree : *persistent).Children().back()->Destroy();
        // Run for each node, so that the loop sees the shortened list and also takes what hooks
        // may have added.
        App().lifecycle.DestroyDoomed();
    }
    persistent->Destroy();
    App().lifecycle.DestroyDoomed();
}

}  // namespace quorvex::engine

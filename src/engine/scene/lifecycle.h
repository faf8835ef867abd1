#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace quorvex::engine {

/// Calls the components' hooks in the promised order, and holds destruction back to the end of the frame.
class Lifecycle {
public:
    /// Creates, enables or disables the component so that it agrees with its node.
    void Sync(Component& component);
    void Doom(Component& component);
    void Doom(Node& node);
    /// Takes back the doom of the components below a node that has moved out from under a doomed one.
    void Spare(Node& node);

    void StartNewComponents();
    void Update();
    void LateUpdate();
    void DestroyDoomed();

    static void AnnouncePause(Node& root, bool paused);
    static void AnnounceQuit(Node& root);

private:
    void RunFrameHook(bool Component::*wanted, void (Component::*hook)());
    void DestroyBatch(const std::vector<Handle<Node>>& nodes, std::vector<Handle<Component>> components);

    std::vector<Handle<Component>> starting, frameLoop, doomedComponents;
    std::vector<Handle<Node>> doomedNodes;
};

}  // namespace quorvex::engine

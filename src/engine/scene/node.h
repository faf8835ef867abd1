#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace quorvex::engine {

/// Points of a rectangle as fractions of its sides, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where a node lies: its rectangle around its pivot, and the map from there to the world.
struct Placement {
    Rect rect;
    Transform toWorld;
};

/// A named, anchored rectangle in a scene's tree. It owns its children and its components.
class Node final : public Object {
public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    // The anchors mark a box in the parent's rectangle. `size` is added to that box's size, and `position` moves the
    // pivot from its own spot in the box. With both anchors on one point they are simply size and position.
    Vec2 anchorMin = anchor::kCenter, anchorMax = anchor::kCenter, pivot = anchor::kCenter;
    Vec2 position{0}, size{0}, scale{1};
    /// Degrees, anticlockwise.
    float rotation = 0;
    std::string name;

    /// Puts the pivot `offset` from a point of the parent.
    Node& At(Vec2 point, Vec2 offset = Vec2{0});
    Node& Sized(Vec2 newSize);
    Node& Pivoted(Vec2 newPivot);
    /// Fills the parent, less the margins.
    Node& Stretch(Edges margins = {});
    /// Spans the parent's width, less a margin at each side; the height and the vertical place stay.
    Node& StretchAcross(float margin = 0);
    /// Changes the pivot while the unscaled rectangle stays where it is.
    void MovePivot(Vec2 newPivot);

    Placement Place() const;
    Placement PlaceIn(const Placement& parentPlacement) const;
    Rect LocalRect() const { return Place().rect; }
    Rect WorldRect() const;
    Vec2 WorldPosition() const { return Place().toWorld.origin; }
    void SetWorldPosition(Vec2 world) { position = PositionFor(world); }
    /// The `position` that would put the pivot on a point of the world.
    Vec2 PositionFor(Vec2 world) const;

    Node& AddChild(std::string childName = {});
    /// Builds a child while it is inactive and then activates it, so its hooks run as those of a loaded scene do.
    Node& Instantiate(std::string childName, const std::function<void(Node&)>& build);
    Node* Parent() const { return parent; }
    /// Later children are drawn over earlier ones.
    std::span<const std::unique_ptr<Node>> Children() const { return children; }
    /// Keeps the world position and becomes the last child.
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// The first descendant of that name, or null.
    Node* Find(std::string_view descendantName) const;
    bool IsInside(const Node& ancestor) const;
    /// "Scene/Parent/Name". A node that only serves the layout has no name and is left out.
    std::string Path() const;

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);
    /// Removes the node and all below it at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Moves the node out of its scene, into the one that is never unloaded.
    void KeepAcrossScenes();

    /// On an active node the component is created and enabled at once.
    template <std::derived_from<Component> T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// A component that is handed its nodes and settings names them in a struct called Setup.
    template <std::derived_from<Component> T>
    T& Add(typename T::Setup&& setup) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::move(setup))));
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The searches give null when there is no such component, and include this node and inactive ones.
    template <typename T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()); match && !component->IsDoomed()) return match;
        }
        return nullptr;
    }
    template <typename T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <typename T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <typename T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            found = (*child)->template GetInChildren<T>();
        }
        return found;
    }
    template <typename T>
    std::vector<Handle<T>> GetAllInChildren() {
        std::vector<Handle<T>> all;
        Visit([&](Node& node) {
            for (const auto& component : node.components) {
                if (T* match = dynamic_cast<T*>(component.get())) all.emplace_back(match);
            }
        });
        return all;
    }

    /// Calls `visit` on this node and all below it, parents first. It must not change the tree.
    void Visit(const std::function<void(Node&)>& visit);

private:
    friend class Lifecycle;
    friend class SceneManager;

    Component& Attach(std::unique_ptr<Component> component);
    Placement ParentPlacement() const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    bool IsDoomedInHierarchy() const { return doomed || (parent && parent->IsDoomedInHierarchy()); }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true, activeInHierarchy = false, doomed = false;
};

/// Builds a piece of interface under a parent, for a component that needs more of them as it runs.
template <typename T>
using Template = std::function<T&(Node& parent)>;

}  // namespace quorvex::engine

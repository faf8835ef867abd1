/*
 * Places nodes on the stage, edits the tree they form and spreads activity down it. A placement is
 * worked out afresh on each call by climbing the parents to the stage, so a moved parent shows at
 * once in what lies below. Moves within the tree take a node out with Detach() and put it into a
 * list of children again. Changes of activity, new components and destruction are handed to the
 * application's lifecycle.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/application.h"

namespace quorvex::engine {

Node& Node::At(Vec2 point, Vec2 offset) {
    anchorMin = anchorMax = point;
    position = offset;
    return *this;
}

Node& Node::Sized(Vec2 newSize) {
    size = newSize;
    return *this;
}

Node& Node::Pivoted(Vec2 newPivot) {
    pivot = newPivot;
    return *this;
}

Node& Node::Stretch(Edges margins) {
    anchorMin = anchor::kBottomLeft;
    anchorMax = anchor::kTopRight;
    // With margins of 10 left and 20 right, a parent 100 wide and a pivot of 0.5, size.x is -30
    // and position.x is 10 - 15 = -5, so the node runs from 10 to 80. The present pivot goes into
    // this: set it first.
    size = -Vec2{margins.left + margins.right, margins.bottom + margins.top};
    position = Vec2{margins.left, margins.bottom} + size * pivot;
    return *this;
}

Node& Node::StretchAcross(float margin) {
    anchorMin.x = 0;
    anchorMax.x = 1;
    size.x = -2 * margin;
    position.x = margin + size.x * pivot.x;
    return *this;
}

void Node::MovePivot(Vec2 newPivot) {
    // Needs the old pivot, so it comes before the assignment.
    position += (newPivot - pivot) * size;
    pivot = newPivot;
}

Placement Node::ParentPlacement() const {
    return parent ? parent->Place() : Placement{App().screen.Stage(), {}};
}

Placement Node::Place() const {
    return PlaceIn(ParentPlacement());
}

Placement Node::PlaceIn(const Placement& parentPlacement) const {
    const Rect anchors{parentPlacement.rect.At(anchorMin), parentPlacement.rect.At(anchorMax)};
    const Vec2 extent = anchors.Size() + size;
    // The rectangle is relative to the pivot: an extent of 100 with a pivot of 0.25 runs from -25
    // to 75.
    return {{-pivot * extent, (1.f - pivot) * extent},
            parentPlacement.toWorld * Transform::From(anchors.At(pivot) + position, rotation, scale)};
}

Rect Node::WorldRect() const {
    const Placement placement = Place();
    return placement.toWorld.Bounds(placement.rect);
}

Vec2 Node::PositionFor(Vec2 world) const {
    const Placement outer = ParentPlacement();
    // PlaceIn() solved for `position`. The node's own rotation and scale play no part, as they
    // turn about the pivot.
    return outer.toWorld.Inverse() * world - outer.rect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    // Copied without any hook, since the child has no components yet.
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

Node& Node::Instantiate(std::string childName, const std::function<void(Node&)>& build) {
    Node& child = AddChild(std::move(childName));
    child.SetActive(false);
    build(child);
    child.SetActive(true);
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Ownership is taken before the erase, which would otherwise destroy this node. The parent
    // must not be null.
    auto self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::SetParent(Node& newParent) {
    if (newParent.IsInside(*this)) throw std::logic_error(Path() + " cannot move into itself");
    // World position and doom both come through the old parents, so they are read before Detach().
    const Vec2 world = WorldPosition();
    const bool wasDoomed = IsDoomedInHierarchy();
    auto self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    SetWorldPosition(world);
    // A node that was doomed itself stays doomed; this is for doom that came from above.
    if (wasDoomed && !IsDoomedInHierarchy()) App().lifecycle.Spare(*this);
    RefreshActivity();
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node& owner = *parent;
    auto self = Detach();
    parent = &owner;
    // The size no longer counts this node: among three siblings the highest index is 2, and
    // BringToFront(), which asks for 3, lands there.
    index = std::clamp(index, 0, static_cast<int>(owner.children.size()));
    owner.children.insert(owner.children.begin() + index, std::move(self));
}

void Node::BringToFront() {
    SetSiblingIndex(static_cast<int>(parent->children.size()));
}

Node* Node::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        // Depth first: all below one child is searched before the next child.
        if (child->name == descendantName) return child.get();
        if (Node* found = child->Find(descendantName)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string Node::Path() const {
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

void Node::SetActive(bool on) {
    active = on;
    RefreshActivity();
}

void Node::RefreshActivity() {
    // The whole subtree changes before any hook runs, so each hook sees it as it will be.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) App().lifecycle.Sync(*component);
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    const bool now = active && (!parent || parent->activeInHierarchy);
    // What lies below depends on this flag alone, so if it stays, the subtree stays too.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (const auto& component : components) {
        if (!now) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Destroy() {
    App().lifecycle.Doom(*this);
}

void Node::DestroyChildren() {
    // Relies on Destroy() leaving the child in the list until the end of the frame.
    for (const auto& child : children) child->Destroy();
}

void Node::KeepAcrossScenes() {
    if (Node& home = App().scenes.Persistent(); !IsInside(home)) SetParent(home);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Set before Sync(), which compares the component with its node.
    attached.node = this;
    App().lifecycle.Sync(attached);
    return attached;
}

void Node::Visit(const std::function<void(Node&)>& visit) {
    visit(*this);
    for (const auto& child : children) child->Visit(visit);
}

}  // namespace quorvex::engine

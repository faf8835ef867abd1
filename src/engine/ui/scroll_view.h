#pragma once

#include "engine/ui/control.h"

namespace quorvex::engine {

enum class Axis { Horizontal, Vertical };

/// Slides its content, a child of its node, along one axis, with inertia and elastic ends. It masks its node.
class ScrollView : public Draggable {
public:
    struct Setup {
        /// The view anchors it to its top or its left. Give it its length, or a Stack that fits it.
        Handle<Node> content;
        Axis axis = Axis::Vertical;
        bool inertia = true;
    };

    explicit ScrollView(Setup setup);

    Node& Content() const { return *content; }
    /// How far the content has moved from its start: 0 to MaxOffset(), and a little beyond while it is pulled.
    float Offset() const;
    float MaxOffset() const;
    /// Stops any glide, and keeps within the ends.
    void SetOffset(float offset);
    /// The offset that puts a node of the content in the middle of the view, plus `beyond`, within the ends.
    float OffsetToCenter(const Node& item, float beyond = 0) const;
    Vec2 ContentPositionAt(float offset) const { return axis == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0}; }
    Axis ScrollAxis() const { return axis; }
    bool IsDragging() const { return dragging; }
    /// In offset a second.
    float Velocity() const { return velocity; }

    bool AcceptsDrag(Vec2 direction) const override;
    /// A finger stops a glide where it is, as it would stop a sheet of paper.
    void OnTouchDown() override { velocity = 0; }
    void OnDragBegin(Vec2 world) override;
    void OnDrag(Vec2 world) override;
    void OnDragEnd(Vec2 world) override;
    void OnWheel(float notches) override;

    Event<> scrolled, dragBegan, dragEnded;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnLateUpdate() override;
    void Glide(float seconds);
    void MoveTo(float offset);
    /// The part of a local vector that raises the offset.
    float Along(Vec2 vector) const { return axis == Axis::Vertical ? vector.y : -vector.x; }
    float AlongAt(Vec2 world) const { return Along(GetNode().Place().toWorld.Inverse() * world); }
    float LengthOf(const Node& node) const { return std::abs(Along(node.LocalRect().Size())); }

    Handle<Node> content;
    Axis axis;
    bool inertia, dragging = false;
    float grip = 0, velocity = 0, lastOffset = 0;
};

}  // namespace quorvex::engine

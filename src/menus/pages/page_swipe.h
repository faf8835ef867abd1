#pragma once

#include "engine/engine.h"

namespace quorvex::menus {

/// Turns a sideways swipe over the pages into a press of the neighbouring tab.
class PageSwipe final : public Draggable {
public:
    bool AcceptsDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
    void OnDragBegin(Vec2 world) override { startX = world.x; }
    void OnDragEnd(Vec2 world) override;

private:
    float startX = 0;
};

}  // namespace quorvex::menus

#pragma once

#include <functional>

#include "engine/engine.h"

namespace quorvex::menus {

/// One full-screen page of the menu. Whoever fills it says what happens when it comes on screen and when it leaves.
class TabPage final : public Component {
public:
    enum class Type { Home, Shop, League };

    struct Setup {
        Type pageType = Type::Home;
        int lefttoRightOrder = 0;
        Handle<Canvas> canvas;
    };

    explicit TabPage(Setup setup) : parts(std::move(setup)) {}

    Type PageType() const { return parts.pageType; }
    int LefttoRightOrder() const { return parts.lefttoRightOrder; }

    void InitPage(std::function<void()> appear, std::function<void()> disappear);
    /// Switches the whole page on or off, whatever it was doing, and runs its appear action.
    void ForceEnable(bool on) const;
    void Appear() const;
    void Disappear() const;

private:
    Setup parts;
    std::function<void()> appearAction, disappearAction;
};

}  // namespace quorvex::menus

#pragma once

#include <optional>
#include <vector>

#include "menus/streak/streak_bar_base.h"
#include "menus/streak/streak_point_container.h"

namespace quorvex::menus {

/// The whole ladder on the Home page, as a strip that scrolls. It ignores the streak's events while it is inactive.
class StreakBar final : public StreakBarBase {
public:
    struct Setup {
        Filler filler;
        Handle<ScrollView> scrollRect;
        /// Makes a cell in the scroll view's content, anchored to its left edge.
        Template<StreakPointContainer> cell;
        float cellSpacing = 0;
        /// Cells between these two are on screen.
        Handle<Node> leftViewportEdge, rightViewportEdge;
        /// Brings the current point back into view.
        Handle<Button> backButton;
    };

    explicit StreakBar(Setup setup) : StreakBarBase(setup.filler), parts(std::move(setup)) {}

private:
    void OnCreate() override;
    void OnEnable() override { Rebuild(); }
    void OnApplicationPause(bool paused) override;
    Task<> ShowIncrease() override;

    void Rebuild();
    void SetupContainers();
    void UpdateContainersState();
    void UpdateCellsOnScreen();
    void SnapBarToPoint(int number);
    /// Where the line's fill ends on a point, by default the current one.
    float GetFillerBarPosition(std::optional<int> point = std::nullopt) const;
    Node& CellOf(int number) const { return streakPointContainers.at(number - 1)->GetNode(); }

    Setup parts;
    std::vector<Handle<StreakPointContainer>> streakPointContainers;
};

}  // namespace quorvex::menus

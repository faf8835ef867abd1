/*
 * Lays out the whole streak ladder as a scrolling strip and keeps its cells, line and back button
 * in step with the current point. Rebuild does the full layout on a quick init or a change of
 * language, while the streak events animate a single change on a strip already laid out. Cells are
 * numbered from 1, and the line's fill is measured from their places in the world, so they have to
 * be positioned first.
 */
#include "menus/streak/streak_bar.h"

#include "core/localization/localization_manager.h"
#include "flow/feedback/audio_manager.h"

namespace quorvex::menus {
namespace {

using Streak = StreakSystemController;

constexpr float kStepSeconds = 1;

}  // namespace

void StreakBar::OnCreate() {
    parts.scrollRect->scrolled.Subscribe(*this, &StreakBar::UpdateCellsOnScreen);
    parts.backButton->onClick.Subscribe(*this, [this] {
        flow::AudioManager::PlayGenericButtonSound();
        SnapBarToPoint(Streak::CurrentStreakPointIdx());
    });
    Streak::IncreaseStreakPoint().Subscribe(*this,
                                            [this](bool, const StreakStep& step, const AnimFinishAction& answer) {
                                                // An inactive bar starts no task for the step.
                                                if (IsActiveAndEnabled()) StartTask(IncreaseStreakPoint(step, answer));
                                            });
    Streak::DecreaseStreakPoint().Subscribe(*this, [this](bool animate, const StreakStep& step) {
        if (!IsActiveAndEnabled()) return;
        // The bar may have been laid out on the point reached already: the line recedes from where the step began.
        FillBaar(GetFillerBarPosition(step.from), false);
        // Also centres the view on the new point, so the line recedes towards the middle of the
        // view.
        UpdateContainersState();
        FillBaar(GetFillerBarPosition(), animate);
    });
    Streak::QuickInit().Subscribe(*this, &StreakBar::Rebuild);
    core::LocalizationManager::OnLanguageChangedEvent().Subscribe(*this, &StreakBar::Rebuild);
}

void StreakBar::OnApplicationPause(bool paused) {
    if (!paused) SnapBarToPoint(Streak::CurrentStreakPointIdx());
}

Task<> StreakBar::ShowIncrease() {
    ScrollView& view = *parts.scrollRect;
    // The current point is already the new one, so the view starts one cell back and scrolls
    // forward by one spacing.
    SnapBarToPoint(Streak::CurrentStreakPointIdx() - 1);
    // Keeps the player from dragging the strip while the tween sets its offset.
    view.SetEnabled(false);
    co_await tween::Value(*this, view.Offset(), view.Offset() + parts.cellSpacing, kStepSeconds, [&view](float offset) {
        view.SetOffset(offset);
    }).SetEase(Ease::Linear);
    co_await FillBaar(GetFillerBarPosition(), true);
    // Waits for the line, so the new point turns Current only once it has been reached.
    UpdateContainersState();
    view.SetEnabled(true);
}

void StreakBar::Rebuild() {
    SetupContainers();
    UpdateContainersState();
    FillBaar(GetFillerBarPosition(), false);
}

void StreakBar::SetupContainers() {
    Node& strip = parts.scrollRect->Content();
    // Cells are added up to the top point and reused on later calls, so a rebuild only fills and
    // places them again.
    const int pointCount = Streak::StreakPointsSO().Top();
    while (std::ssize(streakPointContainers) < pointCount) streakPointContainers.emplace_back(parts.cell(strip));

    // The margin lets the first and the last point stand in the middle of the view.
    const float margin = parts.scrollRect->GetNode().LocalRect().Size().x / 2;
    for (int number = 1; number <= pointCount; ++number) {
        streakPointContainers[number - 1]->Init(Streak::GetStreakPointByIndex(number));
        // In a view 600 wide with a spacing of 200, the margin is 300: point 1 stands at 300 and
        // point 3 at 700. If 3 is the top, the strip is 1000 wide.
        CellOf(number).position.x = margin + static_cast<float>(number - 1) * parts.cellSpacing;
    }
    strip.size.x = CellOf(pointCount).position.x + margin;
}

void StreakBar::UpdateContainersState() {
    using enum StreakPointContainer::PointState;
    const int current = Streak::CurrentStreakPointIdx();
    for (int number = 1; const auto& cell : streakPointContainers) {
        cell->SetState(number < current ? Completed : number == current ? Current : Incompleted);
        ++number;
    }
    SnapBarToPoint(current);
}

// Runs on scrolling and after each snap. A cell counts as on screen by its centre, edges included.
void StreakBar::UpdateCellsOnScreen() {
    const float leftEdgeX = parts.leftViewportEdge->WorldPosition().x;
    const float rightEdgeX = parts.rightViewportEdge->WorldPosition().x;
    for (const auto& cell : streakPointContainers) {
        const float x = cell->GetNode().WorldPosition().x;
        cell->SetOnScreen(leftEdgeX <= x && x <= rightEdgeX);
    }
    // Offered only when the current point has gone out on the left, not when it lies to the right.
    parts.backButton->SetActive(CellOf(Streak::CurrentStreakPointIdx()).WorldPosition().x <= leftEdgeX);
}

void StreakBar::SnapBarToPoint(int number) {
    parts.scrollRect->SetOffset(parts.scrollRect->OffsetToCenter(CellOf(number)));
    UpdateCellsOnScreen();
}

// Gives the point's place along the line as a fraction, by default for the current point. A line
// from 100 to 1100 with the cell at 350 gives 250 / 1000 = 0.25.
float StreakBar::GetFillerBarPosition(std::optional<int> point) const {
    const Rect line = filler.fillerBar->GetNode().WorldRect();
    return (CellOf(point.value_or(Streak::CurrentStreakPointIdx())).WorldPosition().x - line.min.x) / line.Size().x;
}

}  // namespace quorvex::menus

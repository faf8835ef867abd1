#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/engine.h"

namespace quorvex::online {

/// A scrolling table of any length that builds only the rows in view and reuses them. While the player's own row is
/// scrolled out of view, a copy of it is pinned to the edge that it left by. The names of all its rows share one size.
class StandingsList final : public Component {
public:
    /// Shows the entry of that index on a row that the template made.
    using Fill = std::function<void(Node& row, int index)>;

    struct Setup {
        Handle<ScrollView> scrollView;
        Template<Node> rowTemplate;
        /// From one row's centre to the next, and the room before the first and after the last.
        float rowPitch = 0, padding = 0;
        /// The share of the view over which a pinned copy fades in. With 0 the own row sticks to the edge.
        float pinFadeShare = 0;
    };

    explicit StandingsList(Setup setup) : parts(std::move(setup)) {}

    /// Keeps the scroll position where it can. `fillRow` is called again whenever a row comes into view.
    void SetRows(int rowCount, std::optional<int> ownRowIndex, Fill fillRow);
    void Clear() { SetRows(0, std::nullopt, {}); }
    bool IsEmpty() const { return count == 0; }
    /// Fills every row anew, for when what it shows has changed.
    void Refill();
    /// Puts the own row, or else the first, as near to the middle as it can go.
    void ScrollToOwnRow();
    /// Grows the rows in view from nothing, one after the other.
    void PopRowsIn(float secondsApart) const;

private:
    static constexpr int kNoEntry = -1;

    struct RowSlot {
        Handle<Node> holder, row;
        int index = kNoEntry;
    };

    void OnCreate() override;
    /// The largest size at which every name of the table fits, as small as the rows' looks allow.
    std::optional<float> SharedNameSize();
    RowSlot AddSlot(Node& parent, std::string name) const;
    void Assign(RowSlot& slot, int index) const;
    void Arrange();
    void Pin(RowSlot& slot, float edge, float beyond) const;
    /// How far a row's centre lies below the top of the content.
    float DepthOf(int index) const;
    float ViewHeight() const { return parts.scrollView->GetNode().LocalRect().Size().y; }

    Setup parts;
    Fill fill;
    int count = 0;
    std::optional<int> ownIndex;
    std::vector<RowSlot> slots;
    RowSlot playerTopRow, playerBottomRow;
    /// Hidden, it shows each entry in turn to find the size of the names.
    RowSlot measuringRow;
    std::optional<float> nameSize;
};

}  // namespace quorvex::online

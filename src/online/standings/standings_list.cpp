/*
 * Draws a long table with a small set of row slots that are moved and refilled as the view
 * scrolls. SetRows stores the count, own index and fill function, and Refill then measures the
 * names, empties the slots and calls Arrange. Arrange also runs on each scroll and screen resize.
 * It places the slots and the two pinned copies, and Assign fills a slot only when its entry
 * changes.
 */
#include "online/standings/standings_list.h"

#include "online/standings/standings_row.h"

namespace quorvex::online {

void StandingsList::SetRows(int rowCount, std::optional<int> ownRowIndex, Fill fillRow) {
    count = rowCount;
    ownIndex = ownRowIndex;
    fill = std::move(fillRow);
    ScrollView& view = *parts.scrollView;
    view.Content().size.y = static_cast<float>(count) * parts.rowPitch + 2 * parts.padding;
    // The content may have become shorter, so the old offset is applied again against the new
    // height.
    view.SetOffset(view.Offset());
    Refill();
}

void StandingsList::Refill() {
    nameSize = SharedNameSize();
    // Assign skips a slot whose index is unchanged, so without this reset the rows in view would
    // keep their old contents.
    for (RowSlot& slot : slots) slot.index = kNoEntry;
    playerTopRow.index = playerBottomRow.index = kNoEntry;
    Arrange();
}

void StandingsList::ScrollToOwnRow() {
    // Half the view is taken off because DepthOf gives a row's centre. With pitch 100, padding 20,
    // a view of 600 and own index 9, the offset is 970 - 300 = 670.
    parts.scrollView->SetOffset(DepthOf(ownIndex.value_or(0)) - ViewHeight() / 2);
}

void StandingsList::PopRowsIn(float secondsApart) const {
    for (const RowSlot& slot : slots) {
        if (slot.index == kNoEntry) continue;
        // A row cut by the top edge would come out negative, and is clamped to zero so that it
        // starts without delay.
        const float rowsAbove = std::max(DepthOf(slot.index) - parts.scrollView->Offset(), 0.f) / parts.rowPitch;
        KillTweens(*slot.holder);
        slot.holder->scale = Vec2{0};
        tween::Scale(*slot.holder, 1, 0.5f).SetEase(Ease::OutBack).SetDelay(rowsAbove * secondsApart);
    }
}

void StandingsList::OnCreate() {
    parts.scrollView->scrolled.Subscribe(*this, &StandingsList::Arrange);
    App().screen.resized.Subscribe(*this, &StandingsList::Arrange);
}

std::optional<float> StandingsList::SharedNameSize() {
    if (!measuringRow.holder) {
        measuringRow = AddSlot(parts.scrollView->Content(), "measuringRow");
        measuringRow.holder->SetActive(false);
    }
    auto* row = measuringRow.row->Get<StandingsRow>();
    std::optional<float> shared;
    // Runs through the whole table and not just the rows in view, so `fill` is called once per
    // entry here. If the template has no StandingsRow, the loop is skipped and no size is shared.
    for (int index = 0; row && index < count; ++index) {
        fill(*measuringRow.row, index);
        shared = std::min(shared.value_or(std::numeric_limits<float>::max()), row->NameSizeNeeded());
    }
    return shared;
}

StandingsList::RowSlot StandingsList::AddSlot(Node& parent, std::string name) const {
    RowSlot slot;
    slot.holder = parent.Instantiate(std::move(name), [&](Node& holder) {
        holder.At(anchor::kTop).Sized({0, parts.rowPitch}).StretchAcross();
        slot.row = parts.rowTemplate(holder);
    });
    return slot;
}

void StandingsList::Assign(RowSlot& slot, int index) const {
    slot.holder->SetActive(index != kNoEntry);
    // The new index is stored before the early return, so a hidden slot counts as empty and is
    // filled when it next gets an entry.
    if (std::exchange(slot.index, index) == index || index == kNoEntry) return;
    // Must come before `fill`, because the size takes effect only in the row's next Show.
    if (auto* row = slot.row->Get<StandingsRow>()) row->ShareNameSize(nameSize);
    fill(*slot.row, index);
}

// Entry i always uses slot i modulo their number, so a row that stays in view is never filled again.
void StandingsList::Arrange() {
    ScrollView& view = *parts.scrollView;
    // One more than fits, because a scrolled view can cut a row at both ends: a height of 600 with
    // pitch 100 can show parts of 7 rows.
    const int rowsInView = std::min(count, static_cast<int>(std::ceil(ViewHeight() / parts.rowPitch)) + 1);
    while (std::ssize(slots) < rowsInView) slots.push_back(AddSlot(view.Content(), ""));

    const int first = std::max(static_cast<int>((view.Offset() - parts.padding) / parts.rowPitch), 0);
    // With 7 slots and `first` at 5, entries 5 to 11 take slots 5, 6 and 0 to 4. One row further,
    // only slot 5 changes, to entry 12. Without slots the loop does not run, so the modulo never
    // divides by zero.
    for (int index = first; index < first + std::ssize(slots); ++index) {
        RowSlot& slot = slots[static_cast<std::size_t>(index) % slots.size()];
        slot.holder->position.y = -DepthOf(index);
        Assign(slot, index < count ? index : kNoEntry);
    }

    if (!playerTopRow.holder) {
        playerTopRow = AddSlot(view.GetNode(), "playerTopRow");
        playerBottomRow = AddSlot(view.GetNode(), "playerBottomRow");
    }
    // The row itself meets the edge, and not the slot around it, so that nothing scrolls by beyond it.
    const float top = playerTopRow.row->LocalRect().Size().y / 2, bottom = ViewHeight() - top;
    // Without an own row this measures row 0, but Pin then hides both copies.
    const float own = DepthOf(ownIndex.value_or(0)) - view.Offset();
    Pin(playerTopRow, top, top - own);
    Pin(playerBottomRow, bottom, own - bottom);
}

void StandingsList::Pin(RowSlot& slot, float edge, float beyond) const {
    // With a view of 600, pitch 100 and share 0.1 the distance is 50, so a row 25 beyond the edge
    // gives alpha 0.5.
    const float fadeDistance = (ViewHeight() - parts.rowPitch) * parts.pinFadeShare;
    slot.holder->position.y = -edge;
    slot.holder->GetOrAdd<CanvasGroup>().alpha = fadeDistance > 0 ? std::clamp(beyond / fadeDistance, 0.f, 1.f) : 1;
    Assign(slot, ownIndex && beyond > 0 ? *ownIndex : kNoEntry);
}

float StandingsList::DepthOf(int index) const {
    return parts.padding + (static_cast<float>(index) + 0.5f) * parts.rowPitch;
}

}  // namespace quorvex::online

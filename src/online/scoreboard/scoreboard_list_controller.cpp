/*
 * Keeps the records and gives them to StandingsList as a count, the own row's index and a function
 * that fills a row. Initialize blanks the list, after which Open either fills it and fades it in
 * or turns on the error text. Changes to the records end in ShowItems, which hands over the whole
 * table again.
 */
#include "online/scoreboard/scoreboard_list_controller.h"

#include "online/gateway/nakama_manager.h"
#include "online/scoreboard/scoreboard_item.h"

namespace quorvex::online {
namespace {

constexpr float kFadeSeconds = 0.5f;

bool IsCurrentUser(const ScoreboardRecord& row) {
    return NakamaManager::Instance()->IsCurrentUser(row.OwnerID);
}

}  // namespace

void ScoreboardListController::Initialize() {
    parts.errorText->SetActive(false);
    // A fade still running would raise the alpha again after it is set to zero.
    KillTweens(*parts.canvasGroup);
    parts.canvasGroup->alpha = 0;
    SetListItems({});
}

void ScoreboardListController::Open(ScoreboardRecords rows) {
    if (rows.empty()) return parts.errorText->SetActive(true);
    SetListItems(std::move(rows));
    // Done before the fade starts, so that after Initialize the jump happens while the list is
    // transparent.
    parts.list->ScrollToOwnRow();
    tween::Fade(*parts.canvasGroup, 1, kFadeSeconds);
}

void ScoreboardListController::InsertItems(int index, const ScoreboardRecords& rows) {
    RequireRows(index, 0);
    items.insert(items.begin() + index, rows.begin(), rows.end());
    ShowItems();
}

void ScoreboardListController::RemoveItems(int index, int count) {
    RequireRows(index, count);
    items.erase(items.begin() + index, items.begin() + index + count);
    ShowItems();
}

void ScoreboardListController::SetListItems(ScoreboardRecords rows) {
    items = std::move(rows);
    ShowItems();
}

void ScoreboardListController::RequireRows(int index, int count) const {
    // Comparing with the rows left after `index` avoids overflow in index + count. With 10 items,
    // index 8 and count 3, 3 > 2 throws. An index equal to the size passes with count 0, which
    // lets InsertItems append.
    if (index < 0 || count < 0 || count > std::ssize(items) - index) {
        throw std::out_of_range(fmt::format("A list of {} has no {} rows at {}", items.size(), count, index));
    }
}

void ScoreboardListController::ShowItems() {
    const int count = static_cast<int>(items.size());
    std::optional<int> userItemIndex;
    for (int index = 0; index < count; ++index) {
        if (IsCurrentUser(items[index])) userItemIndex = index;
    }
    // The list keeps this function and calls it while scrolling, so it owns a copy of the rows
    // rather than referring to `items`.
    parts.list->SetRows(count, userItemIndex, [rows = items](Node& item, int index) {
        item.Get<ScoreboardItem>()->Initialize(rows[index], IsCurrentUser(rows[index]));
    });
}

}  // namespace quorvex::online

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
    KillTweens(*parts.canvasGroup);
    parts.canvasGroup->alpha = 0;
    parts.list->Clear();
}

void ScoreboardListController::Open(ScoreboardRecords rows) {
    if (rows.empty()) return parts.errorText->SetActive(true);
    SetListItems(std::move(rows));
    tween::Fade(*parts.canvasGroup, 1, kFadeSeconds);
}

void ScoreboardListController::SetListItems(ScoreboardRecords rows) {
    const int count = static_cast<int>(rows.size());
    std::optional<int> userItemIndex;
    for (int index = 0; index < count; ++index) {
        if (IsCurrentUser(rows[index])) userItemIndex = index;
    }
    parts.list->SetRows(count, userItemIndex, [rows = std::move(rows)](Node& item, int index) {
        item.Get<ScoreboardItem>()->Initialize(rows[index], IsCurrentUser(rows[index]));
    });
    parts.list->ScrollToOwnRow();
}

}  // namespace quorvex::online

/*
 * Fills the podium places from the rows and reveals them one by one, or shows the error text when
 * there are no rows.
 */
#include "online/leaderboard/leaderboard_podium_controller.h"

namespace quorvex::online {
namespace {

constexpr float kSecondsBetweenPlaces = 0.2f;

}  // namespace

void LeaderboardPodiumController::Initialize() {
    // An entrance still under way would otherwise show places again after their reset.
    KillTweens(*this);
    parts.errorText->SetActive(false);
    for (const auto& place : parts.leaderboardPodiumItems) place->ResetUI();
}

void LeaderboardPodiumController::Open(const ScoreboardRecords& rows) {
    if (rows.empty()) return parts.errorText->SetActive(true);
    const auto& places = parts.leaderboardPodiumItems;
    for (std::size_t i = 0; i < std::min(places.size(), rows.size()); ++i) places[i]->Initialize(rows[i]);

    Sequence entrance(*this);
    // Runs backwards: with three places, third appears after 0.2 seconds, second after 0.4 and
    // first after 0.6.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        entrance.AppendInterval(kSecondsBetweenPlaces).AppendCallback([item = *place] { item->Show(); });
    }
}

}  // namespace quorvex::online

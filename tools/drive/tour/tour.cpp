/*
 * Lists the legs of the tour and walks one of them at a time. TakeTour gives the leg a folder
 * named after it, builds a Tourist on that folder and hands it to the leg's function, which drives
 * the game from there. PrepareRegular and StartInMenu are helpers for a walk: the first writes
 * saved data, so it has to run before the second, which starts the game.
 */
#include "drive/tour/tour.h"

#include "core/player/player_data.h"
#include "drive/tour/legs.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/progress_marks.h"
#include "menus/streak/streak_system_controller.h"

namespace quorvex::drive {

void PrepareRegular(Tourist& tourist, Regular player) {
    tourist.Prepare([&] {
        flow::SetTutorialFinished();
        flow::LevelLoader::SetTotalMainLevelsPlayed(player.levelsPlayed);
        menus::StreakSystemController::SetMaximumStreakPointFirstTimeRewardGivenBefore(player.streak);
        for (const auto type : core::Booster::kTypes)
            core::PlayerData::SaveBoosterData(type, player.boostersOfEachKind);
        auto& record = core::PlayerData::EncryptedDataContainerInstance();
        record.Money.SetAmount(player.money);
        record.Gem.SetAmount(player.gems);
        record.Life.SetAmount(4);
        record.SetCurrentStreakPointIdx(player.streak);
        core::EncryptedSaveLoadManager::SavePlayerData();
    });
}

void StartInMenu(Tourist& tourist) {
    tourist.Start();
    tourist.WaitForTappable("playButton");
}

std::span<const TourLeg> TourLegs() {
    // Static, since the returned span still points into this array after the call ends.
    static constexpr TourLeg kLegs[] = {
        {"menu", TourMenu},      {"popups", TourPopups},       {"consent", TourConsent},
        {"league", TourLeague},  {"standings", TourStandings}, {"tutorial", TourTutorial},
        {"level", TourLevel},    {"setbacks", TourSetbacks},   {"boosters", TourBoosters},
        {"ending", TourEndings}, {"bonus", TourBonusLevel},    {"scoreboards", TourScoreboards},
    };
    return kLegs;
}

void TakeTour(const TourLeg& leg, app::GameOptions options, Tourist::Visitor visit, Tourist::Greeter greet,
              Tourist::Watcher watch) {
    // The options came by value, so a caller can pass the same ones for the next leg without one
    // folder nesting in another.
    options.host.dataDir /= leg.name;
    Tourist tourist(std::move(options), std::move(visit), std::move(greet), std::move(watch));
    leg.walk(tourist);
}

}  // namespace quorvex::drive

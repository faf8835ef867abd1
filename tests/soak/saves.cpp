/*
 * Builds a starting save by running the game briefly, writing a random but plausible record into
 * its player data and saving it. The seed picks the kind of player, and the amounts come from the
 * application's own dice.
 */
#include "soak/saves.h"

#include "app/game.h"
#include "core/config/constants.h"
#include "core/player/player_data.h"
#include "flow/levels/level_loader.h"
#include "flow/levels/progress_marks.h"
#include "menus/streak/streak_system_controller.h"
#include "online/league/my_nakama_manager.h"

namespace quorvex::soak {
namespace {

// Count is not a career but the divisor that turns a seed into one: seed 1 gives Newcomer, and
// seed 4 wraps round to Member.
enum class Career { Member, Newcomer, Beginner, Doorstep, Count };

int MoneyOf(Career career, Random& dice) {
    const int threshold = core::Constants::INITIATE_LEADERBOARD_MONEY_THRESHOLD();
    if (career == Career::Beginner) return dice.Range(0, 2000);
    return career == Career::Doorstep ? threshold - dice.Range(0, 1000) : threshold + dice.Range(0, 200'000);
}

}  // namespace

void PrepareSave(const app::GameOptions& options) {
    const auto career = static_cast<Career>(options.host.seed % static_cast<int>(Career::Count));
    // A newcomer is simply a folder in which nothing has been written.
    if (career == Career::Newcomer) return;

    // Must exist before App() is used and until the data is saved. It is destroyed on return,
    // before the real run starts.
    const app::Game game(options);
    Random& dice = App().dice;
    flow::SetTutorialFinished();
    flow::LevelLoader::SetTotalMainLevelsPlayed(career == Career::Beginner ? dice.Range(1, 6) : dice.Range(6, 120));
    auto& record = core::PlayerData::EncryptedDataContainerInstance();
    record.Money.SetAmount(MoneyOf(career, dice));
    record.Gem.SetAmount(dice.Chance(50) ? dice.Range(0, 60) : dice.Range(0, 5000));
    record.Life.SetAmount(dice.Range(0, core::Constants::MAX_LIFE() + 1));
    record.SetCurrentStreakPointIdx(dice.Range(1, dice.Chance(60) ? 5 : 40));
    menus::StreakSystemController::SetMaximumStreakPointFirstTimeRewardGivenBefore(record.CurrentStreakPointIdx());
    if (career == Career::Member) record.EncryptedFlags().emplace(online::MyNakamaManager::LEADERBOARD_ACTIVE);
    core::EncryptedSaveLoadManager::SavePlayerData();
}

}  // namespace quorvex::soak

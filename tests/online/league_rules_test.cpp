/*
 * Checks prizes by tier and rank, the countdown timer and the stored rank history. The prize cases
 * form a plain table, while the other two tests run in an app fixture whose frames and restart
 * drive the code. Timer and rank history expose static state, so the order of calls within a test
 * matters.
 */
#include "online/league/league_prize.h"
#include "online/league/league_timer.h"
#include "online/league/my_nakama_manager.h"
#include "support/app_test.h"

namespace quorvex::online {
namespace {

using enum LeagueTiers;
using testing::ElementsAre;
using Prizes = LeaguePrize::Prizes;

TEST(LeaguePrize, DependsOnTierAndRank) {
    const std::tuple<LeagueTiers, int, std::optional<Prizes>> cases[] = {
        {Bronze_I, 10, Prizes{0, 10}},
        {Silver_III, 1, Prizes{0, 280, 1, 1, 1}},
        {Silver_III, 2, Prizes{0, 260}},
        {Gold_II, 1, Prizes{50'000, 425}},
        {Diamond_II, 10, Prizes{100'000, 350}},
        {Diamond_III, 1, Prizes{0, 670}},
        {Legendary, 1, Prizes{0, 1175, 0, 0, 0, 1}},
        {Legendary, 10, Prizes{0, 500}},
        {Bronze_I, 0, {}},
        {Bronze_I, 11, {}},
        {LeagueTiers{0}, 1, {}},
        {LeagueTiers{14}, 1, {}},
    };
    for (const auto& [tier, rank, prize] : cases) {
        EXPECT_EQ(LeaguePrize::PrizeByTier(tier, rank), prize) << static_cast<int>(tier) << ", rank " << rank;
    }
}

using League = test::AppTest;

TEST_F(League, TimerCountsLongFramesAtOnceAndEndsOnce) {
    auto& timer = NewNode().Add<LeagueTimer>();
    std::vector<std::string> heard;
    LeagueTimer::TimerTickEvent().Subscribe(timer, [&](int, const std::string& text) { heard.push_back(text); });
    const auto timeUp = [&] { heard.emplace_back("up"); };
    RunFrames();

    // Four starts follow without a frame between them, and none calls timeUp, though the last two
    // have no time left. 90061 is 86400 + 3600 + 60 + 1, and its last second is not shown.
    for (const int seconds : {90061, 3725, 0, -1}) timer.StartTimer(seconds, timeUp);
    app->RunFrame(5);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("1d 1h 1m", "1h 2m 5s", "0s"));

    timer.StartTimer(65, timeUp);
    // A single frame covers 62.5 of the 65 seconds, yet no text is heard between "1m 5s" and "4s".
    app->RunFrame(62.5);
    EXPECT_FALSE(LeagueTimer::Finished());
    app->RunFrame(10);
    app->RunFrame(10);
    EXPECT_THAT(heard, ElementsAre("1m 5s", "4s", "3s", "up"));
    EXPECT_TRUE(LeagueTimer::Finished());
}

TEST_F(League, RankHistoryRemembersTheLastChange) {
    EXPECT_TRUE(MyNakamaManager::RankChangeUP());
    // A lower number is a better rank. The repeated 11 is no change, so the pair stays 10 and 11.
    for (const int rank : {12, 10, 11, 11}) MyNakamaManager::SetCurrentRank(rank);
    Restart();
    EXPECT_EQ(MyNakamaManager::RankHistory(), std::pair(10, 11));
    EXPECT_FALSE(MyNakamaManager::RankChangeUP());

    // The tier flag outweighs the ranks: going from 11 to 30 still counts as up after a promotion.
    for (const bool promoted : {true, false}) {
        MyNakamaManager::SetRankHistoryTierUP(promoted);
        MyNakamaManager::SetCurrentRank(30);
        EXPECT_EQ(MyNakamaManager::RankChangeUP(), promoted);
    }
}

}  // namespace
}  // namespace quorvex::online

/*
 * Checks what is kept about the player between starts: the enciphered record with currencies and
 * progress, boosters, identity values, expiry dates and play time. Most tests change a value, let
 * frames run or restart the app, and then look at both the live objects and the stored
 * preferences. Two of them feed in damaged records and follow what happens to the stored original.
 * The data version, which rises with changes, is checked along the way.
 */
#include "core/player/player_data.h"

#include "core/time/stored_date.h"
#include "core/time/tarvel_timer.h"
#include "engine/storage/sqlite.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Identity = PlayerData::PlayerIdentityData;

class PlayerDataTest : public test::AppTest {
protected:
    static EncryptedDataContainer& Record() { return PlayerData::EncryptedDataContainerInstance(); }
    static std::string SecureKey(std::string_view name) { return PlayerPrefsExtensions::Key(name).Secure(); }
    static std::string Secure(std::string_view json) { return SerializationHelper<int>::CompressAndEncryptData(json); }
    // The fallback of -1 tells "never stored" from a stored zero.
    static int StoredPlayTime() { return PlayerPrefsExtensions::GetFromPlayerPrefs(TarvelTimer::TIMER_SAVE_KEY, -1); }

    // Puts the text in place of the record and starts anew, so the next access to `Record()` works
    // from it.
    void RestartWithRecord(const std::string& stored) {
        App().preferences.SetString(SecureKey("playerDataSafe"), stored);
        Restart();
    }
};

TEST_F(PlayerDataTest, AChangedRecordIsStoredAtTheEndOfItsFrameAndComesBackInItsFixedForm) {
    Record().Money.SetAmount(5'000'000'000);
    Record().SetIsVIP(true);
    Record().SetCurrentStreakPointIdx(4);
    Record().PlayedMainLevelIDs() = {3, 9};
    Record().PlayedBonusLevelIDs() = {2};
    Record().EncryptedFlags().insert("leaderboard_active");
    // Changes only mark the record; the write waits for the end of the frame.
    EXPECT_FALSE(App().preferences.HasKey(SecureKey("playerDataSafe")));
    RunFrames(1);
    EXPECT_TRUE(App().preferences.HasKey(SecureKey("playerDataSafe")));
    RunFrames(1);
    Restart();

    // Six changes made in one frame share one save, so the version does not go up by one for each
    // of them.
    EXPECT_EQ(DataVersion::Get(), 2);
    // The exact text matters: member order, the empty event objects and the repeated amounts all
    // belong to the stored form. Gem and Life were not touched and show their starting 30 and 3.
    // The money amount does not fit in 32 bits.
    EXPECT_EQ(SerializationHelper<EncryptedDataContainer>::Serialize(Record(), false),
              R"({"adsRemoved":false,"isVIP":true,"isPlayPass":false,"playedMainLevelIDs":[3,9],)"
              R"("playedBonusLevelIDs":[2],"_currentStreakPoint":4,"encryptedFlags":["leaderboard_active"],)"
              R"("Money":{"_amount":5000000000,"OnFakeCurrencyChanged":{},"OnCurrencyChanged":{},)"
              R"("Amount":5000000000,"FakeAmount":5000000000},)"
              R"("Gem":{"_amount":30,"OnFakeCurrencyChanged":{},"OnCurrencyChanged":{},"Amount":30,"FakeAmount":30},)"
              R"("Life":{"_amount":3,"OnFakeCurrencyChanged":{},"OnCurrencyChanged":{},"Amount":3,"FakeAmount":3}})");
}

// What a later version added is missing from an older record, which is still the player's.
TEST_F(PlayerDataTest, MissingMembersKeepTheirStartingValuesAndUnknownOnesAreIgnored) {
    // An amount is accepted under either name, "Amount" for Money and "_amount" for Gem. Life's
    // zero is a real value, not a missing one. The stored fake amount of -4 is passed over, and
    // the absent streak point starts at 1.
    RestartWithRecord(
        Secure(R"({"later":1,"Money":{"Amount":7},"Gem":{"_amount":9,"FakeAmount":-4},"Life":{"_amount":0}})"));
    EXPECT_EQ(Record().Money.Amount(), 7);
    EXPECT_EQ(Record().Gem.Amount(), 9);
    EXPECT_EQ(Record().Gem.FakeAmount(), 9) << "nothing is in flight after a start";
    EXPECT_EQ(Record().Life.Amount(), 0);
    EXPECT_EQ(Record().CurrentStreakPointIdx(), 1);
    EXPECT_FALSE(Logged("unreadable"));
}

// Set to zero, a record that lost its amounts would go on to overwrite the account's copy with nothing.
TEST_F(PlayerDataTest, EveryUnreadableRecordIsKeptOnceBeforeANewOneReplacesIt) {
    // Each row pairs a stored text with the reason that must appear in the log. The first fails to
    // decipher; the others decipher but are no object, lack a currency or its amount, or hold an
    // amount of the wrong type or below zero.
    const std::pair<std::string, const char*> unreadable[] = {
        {"rubbish", "does not decipher"},
        {Secure("[1]"), "expected a JSON object"},
        {Secure(R"({"isVIP":true,"Money":{"Amount":"x"}})"), R"("Money": expected a whole number)"},
        {Secure("{}"), R"("Money": it is missing)"},
        {Secure(R"({"isVIP":true,"_currentStreakPoint":5,"Money":{"_amount":3},"Gem":{"_amount":3}})"),
         R"("Life": it is missing)"},
        {Secure(R"({"Money":{"_amount":22725},"Gem":{},"Life":{"_amount":4}})"), R"("Gem": it holds no amount)"},
        {Secure(R"({"Money":{"_amount":-1000,"Amount":-1000},"Gem":{"_amount":7},"Life":{"_amount":4}})"),
         R"("Money": its "_amount" is -1000, below zero)"},
    };
    for (const auto& [stored, reason] : unreadable) {
        RestartWithRecord(stored);
        // The whole record is given up, not just the bad member: Money is back at its starting 50,
        // and the VIP flag that some rows carry is not taken over.
        EXPECT_EQ(Record().Money.Amount(), 50) << reason;
        EXPECT_FALSE(Record().IsVIP()) << reason;
        EXPECT_TRUE(Logged(reason)) << reason;
        // A further start and save must not make another copy of the same damage. The seven rows
        // therefore leave exactly copies 1 to 7, checked below.
        Restart();
        EncryptedSaveLoadManager::SavePlayerData();
    }
    for (std::size_t i = 0; i < std::size(unreadable); ++i) {
        EXPECT_EQ(App().preferences.GetString(fmt::format("playerDataSafe.unreadable.{}", i + 1)), unreadable[i].first);
    }
    EXPECT_FALSE(App().preferences.HasKey(fmt::format("playerDataSafe.unreadable.{}", std::size(unreadable) + 1)));
}

// A record that reads as nothing was still there: it is damage, and kept as it was stored, of whatever type.
TEST_F(PlayerDataTest, ARecordThatIsNoTextIsKeptAsItWasStored) {
    const std::filesystem::path file = folder / "prefs.sqlite3";
    // These are SQL literals, one for each kind of value SQLite can hold: integer, real, text,
    // null and blob.
    const std::vector<std::string> unreadable{"7", "2.5", "''", "NULL", "X'00FF'"};
    for (const std::string& stored : unreadable) {
        // The app is stopped first because the test writes to its database file directly. The
        // inner scope closes that connection again before the app restarts.
        Stop();
        {
            engine::SqliteDatabase save(file);
            // The value column has no declared type, so SQLite keeps each value as given. With a
            // text type, the number 7 would turn into the string '7'.
            save.ExecuteScript("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
            // The literal is pasted into the statement so that it keeps its own type; only the key
            // is bound.
            save.Execute(fmt::format("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, {})", stored),
                         SecureKey("playerDataSafe"));
        }
        Restart();
        EXPECT_EQ(Record().Money.Amount(), 50) << stored;
        EXPECT_TRUE(Logged("The saved player record is unreadable")) << stored;
        EXPECT_TRUE(AccountRestore::Requested()) << stored;
        Restart();
        EncryptedSaveLoadManager::SavePlayerData();
        // The request and the log are cleared so that the next round's checks cannot pass on this
        // round's results.
        AccountRestore::Done();
        logLines.clear();
    }
    Stop();
    std::vector<std::string> kept;
    engine::SqliteDatabase database(file);
    // `quote` turns each value back into its literal, which shows the type as well as the content.
    // Sorting by key works as text for five copies; a tenth would come before the second.
    for (auto row = database.Query("SELECT quote(value) FROM prefs WHERE key LIKE 'playerDataSafe.unreadable.%' "
                                   "ORDER BY key");
         row.Step();) {
        kept.push_back(row.Text(0));
    }
    EXPECT_EQ(kept, unreadable);
}

TEST_F(PlayerDataTest, OnlyRealChangesAreAnnounced) {
    std::vector<std::pair<int, int>> changes;
    // One listener serves three events, so `changes` also shows their order.
    const auto note = [&](int from, int to) { changes.emplace_back(from, to); };
    int gains = 0;
    Record().Money.OnCurrencyChanged.Subscribe(app->lifetime, note);
    Record().Money.OnFakeCurrencyChanged.Subscribe(app->lifetime, note);
    Record().OnCurrentStreakPointChangedEvent.Subscribe(app->lifetime, note);
    Record().OnAdsRemovedChanged.Subscribe(app->lifetime, [&] { ++gains; });

    // -5 is raised to 0, which is announced as 50 to 0; the 0 that follows changes nothing. The
    // fake amount stays at 50 until it is equalized, which gives the last pair.
    for (const int amount : {-5, 0}) Record().Money.SetAmount(amount);
    for (const int point : {4, 4}) Record().SetCurrentStreakPointIdx(point);
    Record().Money.EqualizeFakeToReal();
    // Only the first true counts as a gain. The repeat is no change, and the return to false is
    // applied without this event.
    for (const bool removed : {true, true, false}) Record().SetAdsRemoved(removed);

    EXPECT_THAT(changes, ElementsAre(Pair(50, 0), Pair(1, 4), Pair(50, 0)));
    EXPECT_EQ(gains, 1);
    EXPECT_FALSE(Record().AdsRemoved());
}

TEST_F(PlayerDataTest, ABoosterIsSpentOnlyWithAnEffect) {
    Booster& booster = PlayerData::OwnedBoosters().at(Booster::BoosterType::Time);
    std::vector<std::string> steps;
    booster.OnAmountChanged.Subscribe(app->lifetime, [&] { steps.push_back(fmt::to_string(booster.ownedCount)); });
    Booster::OnUsed().Subscribe(app->lifetime, [&](auto, const std::string& level) { steps.push_back(level); });

    booster.AddBooster(2);
    // Without an effect this use is refused: no count changes and no event is raised.
    booster.Use("m0001");
    booster.effect = [&] { steps.emplace_back("effect"); };
    booster.Use("m0002");

    // The player starts with one, so adding two gives 3. On a use the effect runs first, then the
    // count drops, and the level is reported last.
    EXPECT_THAT(steps, ElementsAre("3", "effect", "2", "m0002"));
    EXPECT_EQ(App().preferences.GetInt("Time"), 2);
    EXPECT_EQ(DataVersion::Get(), 3);
}

TEST_F(PlayerDataTest, IdentityValuesAreKeptInRangeAndRaiseTheVersionUnlessLocked) {
    const std::string name = Identity::PlayerNameLocal();
    EXPECT_THAT(name, testing::MatchesRegex("Player_[a-zA-Z0-9]{7}"));
    // Tiers end at 13, so 20 is stored as 13.
    Identity::SetPlayerTierLocalEncrypted(20);
    Identity::SetPlayerTrophyCountLocalEncrypted(4);
    {
        // The lock works for as long as this scope lasts. The trophy count is still saved as 5,
        // but the version does not rise for it.
        const DataVersionLock lock;
        Identity::SetPlayerTrophyCountLocalEncrypted(5);
    }
    Identity::SetPlayerPreviousTierLocal(12);

    EXPECT_EQ(DataVersion::Get(), 3);
    EXPECT_EQ(Identity::PlayerNameLocal(), name);
    EXPECT_EQ(Identity::PlayerTierLocalEncrypted(), 13);
    EXPECT_EQ(Identity::PlayerTrophyCountLocalEncrypted(), 5);
    App().preferences.SetString(SecureKey("player_tier"), "rubbish");
    // A value that does not decipher reads as the lowest tier.
    EXPECT_EQ(Identity::PlayerTierLocalEncrypted(), 1);
}

TEST_F(PlayerDataTest, AnExpiryDateThatIsNoDateHasExpired) {
    // Dates are stored in whole seconds, so the 61.5 s come back as 61.
    SaveStoredDate("until", now + 36h + 61500ms);
    EXPECT_EQ(App().preferences.GetString("until"), "2026-03-03T21:01:01");
    EXPECT_EQ(PlayerData::GetExpireDate("until"), now + 36h + 61s);
    // In turn: no text, a day that does not exist, hour 24, a space for the T, and numbers without
    // leading zeros. Each gives the current time, which counts as already expired.
    for (const char* text :
         {"", "2027-02-30T00:00:00", "2027-03-02T24:00:00", "2027-03-02 09:00:00", "2027-3-2T9:0:0"}) {
        App().preferences.SetString("until", text);
        EXPECT_EQ(PlayerData::GetExpireDate("until"), now) << text;
    }
}

TEST_F(PlayerDataTest, PlayTimeIsStoredEveryFiveSecondsAndAtAStopAndSkipsTheBackground) {
    TarvelTimer& timer = TarvelTimer::Instance();
    RunFor(2);
    timer.StartTimer();
    // One long frame adds only one second at once, and the rest is carried over. After 3 more
    // seconds the total is 6.5, so 6 have passed, while the last regular store was at 5.
    app->RunFrame(3.5);
    EXPECT_EQ(timer.SecondsPast(), 1);
    RunFor(3);
    EXPECT_EQ(timer.SecondsPast(), 6);
    EXPECT_EQ(StoredPlayTime(), 5);

    app->SetPaused(true);
    // The hour spent paused is not counted. One more second makes 7.5, and the stop stores 7
    // without waiting for the next multiple of five.
    app->clock.Skip(3600);
    app->SetPaused(false);
    RunFor(1);
    timer.StopTimer();
    RunFor(2);
    EXPECT_EQ(StoredPlayTime(), 7);

    Restart();
    // Counting goes on from the stored 7 after a restart, and added time is stored at once.
    TarvelTimer::Instance().AddTestTime(300);
    EXPECT_EQ(StoredPlayTime(), 307);
}

}  // namespace
}  // namespace quorvex::core

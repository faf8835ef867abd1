/*
 * Signs the gateway in as one new device after another, gives each account a profile and a league
 * score, then signs back in as the device itself. All steps share the one gateway, whose
 * sync-suspended flag both holds back syncing and keeps a second run out. The order matters:
 * remember the player's id, suspend, create, return, resume.
 */
#include "devtools/console/test_users.h"

#include "core/connectivity/internet_connection_checker.h"
#include "core/player/player_identity_data.h"
#include "menus/avatar/avatar_system_manager.h"
#include "online/gateway/nakama_manager.h"
#include "online/league/my_nakama_manager.h"
#include "platform/crypto.h"

namespace quorvex::devtools {
namespace {

using menus::AvatarSystemManager;
using online::MyNakamaManager;
using online::NakamaManager;
using online::PlayerPoolSO;

constexpr std::array kTestCountryCodes{"TR", "US", "DE", "NL"};
constexpr auto kPauseBetweenLogins = 2s;

NakamaManager& Gateway() {
    return *NakamaManager::Instance();
}

// The tier is the local player's own, so the made-up score is submitted for the same tier. The
// rest is drawn at random, and two users can draw the same user name.
online::NakamaLeagueData RandomNakamaLeagueData(Random& dice) {
    return {.tier_no = core::PlayerIdentityData::PlayerTierLocalEncrypted(),
            .leagueScore = dice.Range(25'000, 50'000),
            .metadata = {.avatarURL = AvatarSystemManager::GenerateRandomAvatarDataURL(),
                         .nickname = PlayerPoolSO::GenerateRandomName(dice),
                         .streak_point = dice.Range(1, 100),
                         .trophy_count = dice.Range(0, 5),
                         .userName = fmt::format("dummy_player_{}", dice.Range(0, 500))}};
}

/// An empty id stands for this device. The stored session goes, or the next login would restore it.
void PassForDevice(std::string deviceId) {
    Gateway().SetDeviceId(std::move(deviceId));
    NakamaManager::ClearSessionTokens();
}

Task<> ConnectAsyncForTest() {
    // A new GUID gives each test user a device id of its own; with a repeated one the login would
    // land on an account made earlier.
    PassForDevice(fmt::format("test_user_{}", platform::NewGuid()));
    if (co_await Gateway().AuthenticateDeviceAsync() == online::AuthenticationResponse::Error) {
        throw std::runtime_error("A test user cannot sign in");
    }
    // InitializeUserAccountForTest looks at the fetched account to see which fields are still
    // empty, so this has to come first.
    co_await Gateway().FetchAccount();
}

// Draws a value only for a field that is empty in the account. A field that is filled already goes
// into the update unset.
Task<bool> InitializeUserAccountForTest() {
    const platform::Account& account = Gateway().NakamaAccount();
    NakamaManager::OptionalText name, avatar, country;
    if (account.displayName.empty()) name = PlayerPoolSO::GenerateRandomName(App().dice);
    if (account.avatarUrl.empty()) avatar = AvatarSystemManager::GenerateRandomAvatarDataURL();
    if (account.location.empty()) country = App().dice.Pick(kTestCountryCodes);
    return Gateway().UpdateUserAccountAsync(name, avatar, country);
}

Task<> CreateTestUser() {
    co_await ConnectAsyncForTest();
    co_await InitializeUserAccountForTest();
    LogInfo("Login as {}", Gateway().NakamaDisplayName());
    co_await Gateway().SubmitLeagueScore(RandomNakamaLeagueData(App().dice));
}

/// Tries for as long as it takes: giving up would leave the game in a stranger's account.
Task<> ReturnToAccount(std::string userId) {
    while (true) {
        PassForDevice("");
        try {
            co_await Gateway().ConnectAsync();
            // The session and the fetched account must both carry the player's id. A login that
            // ends on another account counts as a failed try and goes round again.
            if (Gateway().IsCurrentUser(userId) && Gateway().NakamaAccount().id == userId) co_return;
        } catch (const std::exception& error) {
            LogError("{}", error.what());
        }
        co_await Delay(kPauseBetweenLogins);
        co_await WaitUntil(core::InternetConnectionChecker::InternetConnectionON);
    }
}

Task<> CreateTestUsersAsync(int userCount) {
    // Read before the first test login, after which the gateway would give the test user's id.
    const std::string player = Gateway().UserId();
    Gateway().SetSyncSuspended(true);
    try {
        for (int created = 0; created < userCount; ++created) co_await CreateTestUser();
    } catch (const std::exception& error) {
        // The error stops here so that the return below still runs. If the third of 20 users
        // fails, the first two stay and the other 17 are not tried.
        LogError("No more test users are created: {}", error.what());
    }
    co_await ReturnToAccount(player);
    Gateway().SetSyncSuspended(false);
    LogInfo("Done!");
}

}  // namespace

Task<> CreateDummyUsers(int userCount) {
    if (!NakamaManager::IsInstanceAlive() || !co_await MyNakamaManager::CheckConnection()) {
        co_return LogError("Test users need a connection to the backend");
    }
    // A refresh that is under way would go on in the first test user's name.
    co_await WaitWhile([] { return MyNakamaManager::RequestingFromServer() && !Gateway().IsSyncSuspended(); });
    // The wait above also ends when another run suspends syncing. That run holds the gateway until
    // it is back on the player's account, so this one gives up.
    if (Gateway().IsSyncSuspended()) co_return LogWarning("Test users are being created already");
    co_await CreateTestUsersAsync(userCount);
}

void Createw20DummyUsers() {
    StartTask(App().lifetime, CreateDummyUsers(20));
}

}  // namespace quorvex::devtools

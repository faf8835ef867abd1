/*
 * Builds trial scenes for the tournament, the leaderboard and the profile editor. Each starts with
 * BuildLobby, which creates the managers, the waiting screen and the profile editor and returns
 * the stage, and then adds an entrance button. The tournament and leaderboard scenes also get a
 * button that posts a random score, and build their own screen last.
 */
#include "devtools/online_scenes.h"

#include "menus/avatar/avatar_system_manager.h"
#include "online/gateway/nakama_manager.h"
#include "online/leaderboard/leaderboard_button.h"
#include "online/profile_editor/player_profile_manager.h"
#include "online/tournament/tournament_buttons.h"
#include "online/waiting/with_spinner.h"
#include "scenes/kit/kit.h"
#include "scenes/managers.h"
#include "scenes/online/leaderboard_screen.h"
#include "scenes/online/online_managers.h"
#include "scenes/online/profile_editor.h"
#include "scenes/online/tournament_screen.h"
#include "scenes/online/waiting_screen.h"

namespace quorvex::devtools {
namespace {

namespace kit = scenes::kit;
using core::LocalizationContents;
using online::NakamaManager;

constexpr int kHighestTrialScore = 100'000;

/// Builds all that the screens rely on, and gives the stage.
Node& BuildLobby(Node& root, LocalizationContents title, std::string_view picture) {
    scenes::BuildManagers();
    root.AddChild("AvatarSystemManager").Add<menus::AvatarSystemManager>();
    scenes::BuildOnlineManagers(root);
    scenes::BuildWaitingScreen(root);
    scenes::BuildProfileEditor(root);

    Node& lobby = kit::Layer(root, "Lobby", kit::order::kMenu);
    kit::HomeStage(lobby);
    kit::Marquee(lobby, "title", title).node.At(anchor::kCenter, {0, 480});
    kit::Picture(lobby, "", picture).Pivoted(anchor::kBottom).At(anchor::kCenter, {0, kit::kHomeHorizon - 60});
    // The lobby is a child of the root, so the reference stays good after this function returns,
    // for as long as that node exists.
    return lobby;
}

// Leaves open what a press does: two scenes add a component to the button's node, and the profile
// scene subscribes to the click itself.
kit::ButtonPiece AddEntrance(Node& lobby, std::string name) {
    return kit::Button(lobby, std::move(name), "OPEN", kit::Green, {614, 200}).At(anchor::kCenter, {0, -500});
}

/// Nothing in the game posts to these boards, so without this they would stay empty.
void AddPostButton(Node& lobby, Task<> (NakamaManager::*post)(int) const) {
    const auto button = kit::Button(lobby, "postScoreButton", "POST A SCORE", kit::Violet, {614, 150});
    // The click comes long after this function has returned, so the member pointer is captured by
    // value. The lobby is a node of the scene and can be held by reference; it is also the
    // subscriber and the owner of the task.
    button.At(anchor::kCenter, {0, -710})->onClick.Subscribe(lobby, [&lobby, post] {
        const int score = App().dice.Range(1, kHighestTrialScore);
        // The gateway is looked up at the click rather than when the scene is built. The member
        // pointer chooses the board, so one button serves both scenes.
        StartTask(lobby, online::WithSpinner(std::invoke(post, *NakamaManager::Instance(), score)));
    });
}

}  // namespace

void BuildTournamentScene(Node& root) {
    Node& lobby = BuildLobby(root, LocalizationContents::TOURNAMENT, "picture/level_won");
    AddEntrance(lobby, "TournamentButton").GetNode().Add<online::TournamentButton>();
    AddPostButton(lobby, &NakamaManager::PostTournamentScore);
    scenes::BuildTournamentScreen(root);
}

void BuildLeaderboardScene(Node& root) {
    Node& lobby = BuildLobby(root, LocalizationContents::LEADERBOARD, "picture/league_tutorial");
    AddEntrance(lobby, "LeaderboardButton").GetNode().Add<online::LeaderboardButton>();
    AddPostButton(lobby, &NakamaManager::PostLeaderboardLifetimeScore);
    scenes::BuildLeaderboardScreen(root);
}

void BuildProfileEditorScene(Node& root) {
    // BuildLobby has already built the profile editor, so this scene adds no screen of its own.
    Node& lobby = BuildLobby(root, LocalizationContents::PROFILE, "stage/cast");
    const auto savedText = kit::Text(lobby, "savedText", "", kit::Outlined(kit::kBody).Untrusted());
    savedText.At(anchor::kCenter, {0, -700});
    // The handle is copied into both lambdas because they run after this function has ended. The
    // label stays empty until the editor calls back, and then shows the name and avatar that the
    // gateway holds at that moment.
    AddEntrance(lobby, "editProfileButton")->onClick.Subscribe(lobby, [savedText] {
        online::PlayerProfileManager::Instance()->OpenPlayerProfile([savedText] {
            const auto gateway = NakamaManager::Instance();
            savedText->SetText(
                fmt::format("{}, avatar {}", gateway->NakamaDisplayName(), gateway->NakamaAvatarIndex()));
        });
    });
}

}  // namespace quorvex::devtools

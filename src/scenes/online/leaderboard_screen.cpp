/*
 * Builds the leaderboard's layer: a header with the title and a podium for the first three, over a
 * body with the scrolling list. The parts are joined from the inside out, as the list and podium
 * controllers go into the LeaderboardTab, and that tab into the LeaderboardManager on the layer.
 */
#include "scenes/online/leaderboard_screen.h"

#include "online/leaderboard/leaderboard_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/online/scoreboard.h"

namespace quorvex::scenes {
namespace {

constexpr float kHeaderHeight = 880;

/// `step` is the middle of the step's top, from the middle of the podium's foot.
online::LeaderboardPodiumItem& BuildPlace(Node& podium, int rank, Vec2 step, float avatarSize, std::string_view frame) {
    // The origin of everything in the place is the top of its step, so moving the step carries
    // avatar, crown, name and score along.
    Node& place = podium.AddChild(fmt::format("Place_{}", rank)).At(anchor::kBottom, step);
    const auto avatar = kit::Avatar(place, "avatar", avatarSize, "avatar/avatar_0", frame);
    // Grows with the avatar so that its lower edge stays just over the name: 250 gives 226 and a
    // lower edge at 101, 210 gives 210 and 105.
    const float avatarHeight = 126 + avatarSize * 0.4f;
    avatar.node.position.y = avatarHeight;

    // A node of its own holds the crown's place above the avatar, so the crown's position within
    // it starts from zero.
    Node& crownRest = place.AddChild().At(anchor::kCenter, {0, avatarHeight + avatarSize * 0.48f});
    const auto crown = kit::Icon(crownRest, "crownImage", "icon/crown", avatarSize * 0.46f);
    const auto pill = kit::Picture(place, "scoreImage", "ui/pill").Sized({244, 64}).At(anchor::kCenter, {0, 34});
    kit::Icon(pill, "", "icon/coin", 58).At(anchor::kLeft, {32, 0});
    // The dash stands in until a score is set.
    const auto score = kit::Text(pill, "scoreText", "-", kit::Plain(36)).Stretch({.left = 60, .right = 16});
    const auto name = kit::Text(place, "nameText", "", kit::Outlined(40).Untrusted());
    return place.Add<online::LeaderboardPodiumItem>({
        .nameText = name.Sized({244, 60}).At(anchor::kCenter, {0, 98}),
        .scoreText = score,
        .avatarImage = avatar.portrait.Hidden(),
        .crownImage = crown,
        .scoreImage = pill,
        .crownShine = kit::Picture(crown, "", "fx/spark").At(anchor::kCenter, {26, 22}),
        .avatar = avatar.node,
    });
}

online::LeaderboardPodiumController& BuildPodium(Node& header) {
    Node& podium = kit::Picture(header, "podium", "league/podium");
    podium.Pivoted(anchor::kBottom).At(anchor::kBottom, {0, 4});
    // Listed by rank, not from left to right: the first stands in the middle, the second 280 to
    // its left and the third 280 to its right. The heights 279, 211 and 175 have to match the
    // steps drawn in the podium's picture.
    return podium.Add<online::LeaderboardPodiumController>({
        .leaderboardPodiumItems = {BuildPlace(podium, 1, {0, 279}, 250, "avatar/frame_gold"),
                                   BuildPlace(podium, 2, {-280, 211}, 210, "avatar/frame_silver"),
                                   BuildPlace(podium, 3, {280, 175}, 210, "avatar/frame_red")},
        .errorText =
            BuildScoreboardNotice(podium, "errorText", LocalizationContents::PODIUM_EMPTY).At(anchor::kTop, {0, 160}),
    });
}

}  // namespace

void BuildLeaderboardScreen(Node& root) {
    using online::LeaderboardManager;
    Node& layer = kit::Layer(root, "", kit::order::kPanels);
    const auto [tab, header, body] = BuildScoreboardTab(layer, "LeaderboardTab", kHeaderHeight, false);
    kit::Text(header, "title", LocalizationContents::LEADERBOARD, kit::Outlined(kit::kTitle))
        .Sized({680, 110})
        .At(anchor::kTop, {0, -100});

    // The callback shows the global lifetime board when a profile has been saved from the list.
    auto& list = body.Add<online::ScoreboardListController>(BuildScoreboardList(
        body, "LeaderboardItem", {.onProfileSaved = LeaderboardManager::ShowGlobalLifetimeLeaderboard},
        LocalizationContents::NO_SCORES));
    // The list must exist before this line, since the tab takes it together with the podium, which
    // is built within the call.
    layer.Add<LeaderboardManager>({tab.Add<online::LeaderboardTab>(
        {.leaderboardPodiumController = BuildPodium(header), .leaderboardListController = list})});
}

}  // namespace quorvex::scenes

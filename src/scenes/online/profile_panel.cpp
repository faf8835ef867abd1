/*
 * Builds the player's profile panel, one window with two views: the statistics, and the form to
 * pick a name and an avatar. BuildProfilePanel starts a Parts value, passes it through the three
 * view builders, which fill in the handles of what they make, and finally moves it into the
 * component on the layer. A field that no builder sets would reach the component with its default,
 * so a new part must be stored before that last step.
 */
#include "scenes/online/profile_panel.h"

#include "core/back_press/back_pressable_object.h"
#include "menus/avatar/common_avatar.h"
#include "online/profile/player_profile_panel.h"
#include "online/profile/profile_avatar_button.h"
#include "scenes/kit/kit.h"
#include "scenes/online/tier_badge.h"

namespace quorvex::scenes {
namespace {

using Parts = online::PlayerProfilePanel::Setup;
using enum LocalizationContents;

constexpr Vec2 kStatisticSize{kit::kContentWidth, 100};
constexpr float kStatisticGap = 12;
constexpr int kChoiceColumns = 4;
/// The chosen avatar swells, and keeps a gap from its neighbours even then.
constexpr Vec2 kChoiceSize{160};
constexpr float kChoiceGap = 40;

// The glow is added before the avatar's button and at nearly the same place, so it shines from
// behind. Avatar and badge stand side by side, at -190 and 160 from the middle.
void BuildShowcase(Node& window, Parts& parts) {
    Node& stage = kit::Panel(window, "", {kit::kContentWidth, 330});
    kit::Glow(stage, Vec2{340}).At(anchor::kCenter, {-190, 12});
    const auto button = kit::TouchArea(stage, "avatarButton", Vec2{250}).At(anchor::kCenter, {-190, 8});
    const auto avatar = kit::Avatar(kit::FaceOf(button), "commonAvatar", 280);
    parts.avatarButton = button;
    parts.commonAvatar = avatar.node.Add<menus::CommonAvatar>({avatar.portrait, avatar.frame});
    parts.profilePanelTopLabel =
        BuildTierBadge(stage, "profilePanelTopLabel").Sized({350, 266}).At(anchor::kCenter, {160, 12});
}

/// The row stays in its column while the frame in it pops in.
Handle<Label> AddStatistic(Node& column, Parts& parts, std::string name, std::string_view icon,
                           LocalizationContents caption) {
    constexpr float kValueWidth = 170;
    // The plain child is what the column lays out; the frame inside can be scaled or moved without
    // disturbing the other rows.
    Node& frame = kit::SettingRow(column.AddChild().Sized(kStatisticSize), "", icon, caption, kValueWidth);
    // Relies on SettingRow giving its picture the name "icon", as the result of the search is used
    // directly.
    frame.Sized(kStatisticSize).Find("icon")->Sized(Vec2{76});
    // The frames are collected in the order of the calls, which is also their order in the column.
    // A new statistic takes its turn among them by where its call stands.
    parts.frames.emplace_back(frame);
    // Placed by its middle, so half the width plus the margin puts the right edge of the value
    // exactly one margin inside the frame.
    return kit::Text(frame, std::move(name), "", kit::OnCream(kit::kButtonText).Heavy().Right())
        .Sized({kValueWidth, 80})
        .At(anchor::kRight, {-kValueWidth / 2 - kit::kMargin, 0});
}

// This view is left active and the edit view is built inactive, so the panel starts on the
// statistics.
void BuildInfoView(Node& window, Parts& parts) {
    Node& view = kit::Column(window, "infoPanel", kit::kContentWidth, kStatisticGap);
    parts.infoPanel = view;

    const auto name = kit::TouchArea(view, "nameButton", {kit::kContentWidth, kit::kTouchArea.y});
    parts.nameButton = name;
    // The pencil is 76 wide and centred 48 from the right, so it takes up 10 to 86, and an inset
    // of 90 keeps a long name clear of it. The same inset on the left keeps the text centred.
    parts.nameText = kit::Text(kit::FaceOf(name), "nameText", "", kit::OnCream(kit::kTile).Heavy().Untrusted())
                         .Stretch({.left = 90, .right = 90});
    kit::Icon(kit::FaceOf(name), "", "icon/pencil", 76).At(anchor::kRight, {-48, 0});

    parts.gamesPlayedText = AddStatistic(view, parts, "gamesPlayedText", "icon/drum", GAMES_PLAYED);
    parts.gamesWonText = AddStatistic(view, parts, "gamesWonText", "icon/trophy", GAMES_WON);
    parts.currentStreakText = AddStatistic(view, parts, "currentStreakText", "icon/flame", CURRENT_STREAK);
    parts.highestStreakText = AddStatistic(view, parts, "highestStreakText", "icon/crown", HIGHEST_STREAK);
    parts.bonusLevelWon = AddStatistic(view, parts, "bonusLevelWon", "icon/star", BONUS_LEVELS_WON);
    // A child of the window and not of this view, unlike the save button in the edit view. Hiding
    // infoPanel does not hide it, so a switch of views has to deal with it separately.
    parts.setButton = kit::Button(window, "setButton", PROFILE_MENU_SET, kit::Violet, {380, 160});
}

// Makes one choice for the grid, with starting pictures and a hidden tick. The component gets the
// portrait and the frame separately, so that either can be changed.
online::ProfileAvatarButton& BuildAvatarChoice(Node& grid) {
    const auto button = kit::TouchArea(grid, "", kChoiceSize);
    Node& face = kit::FaceOf(button);
    const auto avatar = kit::Avatar(face, "", 172, "avatar/avatar_0", "avatar/frame_silver");
    const auto tick = kit::Icon(face, "highlightFrame", "icon/check", 72).At(anchor::kCenter, {48, -48}).Hidden();
    return button.GetNode().Add<online::ProfileAvatarButton>(
        {.button = button, .avatarImage = avatar.portrait, .frameImage = avatar.frame, .highlightFrame = tick});
}

void BuildEditView(Node& window, Parts& parts) {
    Node& view = kit::Column(window, "setPanel", kit::kContentWidth);
    view.SetActive(false);
    parts.setPanel = view;
    parts.inputField = kit::TextField(view, "inputField", TYPE_YOUR_NAME, kLongestName);
    parts.content = kit::Grid(view, "content", kChoiceColumns, kit::kContentWidth, kChoiceGap);
    // The function itself is stored, to be called for each avatar on offer; the grid is empty
    // until then.
    parts.buttonPrefab = BuildAvatarChoice;
    parts.saveButton = kit::Button(view, "saveButton", SAVE, kit::Green, {380, 160});
}

}  // namespace

void BuildProfilePanel(Node& root) {
    const auto layer = kit::Layer(root, "ProfileLayer", kit::order::kPanels);
    kit::Veil(layer);
    Node& window = kit::Window(layer, "PlayerProfilePanel", PROFILE, kit::Violet);
    // Clear of the banner, which shows for as long as the panel does.
    window.position.y -= 90;

    Parts parts{
        .canvas = layer,
        .parentPanel = window,
        .backKey = window.Add<core::BackPressableObject>(),
        .backButton = kit::CloseButton(window, "backButton"),
    };
    BuildShowcase(window, parts);
    BuildInfoView(window, parts);
    BuildEditView(window, parts);
    // Parts is moved from here and must not be used afterwards.
    layer.GetNode().Add<online::PlayerProfilePanel>(std::move(parts));
}

}  // namespace quorvex::scenes

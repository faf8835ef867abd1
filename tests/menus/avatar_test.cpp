/*
 * Checks how the avatar text, three numbers joined by underscores, is read, and how a portrait and
 * its frame get from there to the screen. The player chooses the portrait through SetAvatarURL,
 * while the frame comes from the streak in the player record. An update event carries changes to
 * the shortcut's images.
 */
#include "core/player/player_data.h"
#include "menus/avatar/avatar_shortcut.h"
#include "menus/avatar/avatar_system_manager.h"
#include "support/app_test.h"

namespace quorvex::menus {
namespace {

using Avatars = AvatarSystemManager;
using AvatarTest = test::AppTest;

TEST_F(AvatarTest, DataIsThreeNumbers) {
    // Further fields, spaces and a plus sign are accepted. Too few fields give an invalid result
    // without an exception, but a field that is no int throws, be it empty, a letter or too large.
    for (const char* text : {"7_3_2", "7_3_2_x", " 7 _+3_2"}) {
        EXPECT_EQ(Avatars::ParseAvatarDataFromURL(text), (Avatars::AvatarData{true, 7, 3, 2})) << text;
    }
    for (const char* text : {"", "7_3"}) EXPECT_FALSE(Avatars::ParseAvatarDataFromURL(text).valid) << text;
    for (const char* text : {"7_x_3", "7__3", "7_3_99999999999"}) {
        EXPECT_THROW(Avatars::ParseAvatarDataFromURL(text), std::invalid_argument) << text;
    }
}

TEST_F(AvatarTest, NumbersOutOfRangeShowTheFirstPortraitAndFrame) {
    ASSERT_EQ(Avatars::AvatarSprites().size(), 12);
    // With 12 portraits the valid numbers are 0 to 11, so these are the nearest ones outside.
    for (const int index : {-1, 12}) {
        EXPECT_EQ(Avatars::GetAvatarSpriteByIdx(index)->name, "avatar/avatar_0");
        EXPECT_EQ(Avatars::GetFrameSpriteByType(static_cast<AvatarFrameColorType>(index))->name, "avatar/frame_silver");
    }
}

TEST_F(AvatarTest, ThePortraitIsChosenAndTheFrameFollowsTheStreak) {
    EXPECT_EQ(Avatars::AvatarURL(), "0_0_0");
    NewNode().Add<Avatars>();
    auto &portrait = NewNode().Add<Image>(), &frame = NewNode().Add<Image>();
    Node& shortcut = NewNode();
    shortcut.Add<AvatarShortcut>({shortcut.Add<Button>(), shortcut.Add<CommonAvatar>({portrait, frame})});
    int updates = 0;
    Avatars::OnAvatarUpdateEvent().Subscribe(shortcut, [&] { ++updates; });

    for (const char* text : {"6_5_5", "6_0_0", "2_1"}) Avatars::SetAvatarURL(text);
    // One update for three calls: the second text names the same portrait 6, and the third is too
    // short to be used.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(portrait.sprite->name, "avatar/avatar_6");

    core::PlayerData::EncryptedDataContainerInstance().SetCurrentStreakPointIdx(60);
    EXPECT_EQ(frame.sprite->name, "avatar/frame_gold");
    // The fives given above are not kept; at point 60 the streak puts 4 in both places.
    EXPECT_EQ(core::PlayerIdentityData::PlayerAvatarURL(), "6_4_4");
}

}  // namespace
}  // namespace quorvex::menus

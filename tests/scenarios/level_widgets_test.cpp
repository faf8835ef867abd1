/*
 * Checks the level's controls one at a time on bare nodes, without playing a level. The tests
 * build a control or call its rule directly, move time on with `RunFor` where something animates,
 * and then read the resulting nodes. The language and the hint counts are reached through static
 * calls, so they belong to the app and not to a control.
 */
#include "core/localization/localization_manager.h"
#include "level_ui/bottom/vowel_offer.h"
#include "level_ui/turn/booster_bar.h"
#include "scenes/level/controls/keyboard_layout.h"
#include "scenes/level/controls/level_end_card.h"
#include "support/app_test.h"

namespace quorvex::level_ui {
namespace {

using core::KeyboardMode;
using core::LocalizationManager;
using LevelControls = test::AppTest;

TEST_F(LevelControls, AVowelIsOfferedForGemsOnlyWhenMoneyIsShort) {
    struct Case {
        int money, bought;
        std::optional<VowelOffer> offer;
    };
    // The offer holds the missing money and the price in gems. With 2000 in the purse the first
    // vowel lacks 500 of 2500, and the second lacks 3000 of 5000. After five purchases 7499 lacks
    // just 1, so the price is 7500 and not the 15000 that steady steps of 2500 would give.
    for (const auto& [money, bought, offer] :
         {Case{2500, 0, {}}, Case{2000, 0, {{500, 30}}}, Case{2000, 1, {{3000, 40}}}, Case{7499, 5, {{1, 50}}}}) {
        gameplay::Player buyer("Ada", nullptr);
        buyer.SetMoney(money);
        buyer.IncreaseVowelBoughtCount(bought);
        EXPECT_EQ(VowelOffer::For(buyer), offer) << money << " after " << bought;
    }
}

TEST_F(LevelControls, EachKeyboardHasItsWholeAlphabetAndNothingElse) {
    for (const auto language : core::kLanguages) {
        LocalizationManager::SetCurrentLanguage(language);
        std::vector<core::Letter> letters;
        // The layout is built anew after each change of language. Keys such as Pass are filtered
        // out, and the comparison then fails on a missing, foreign or doubled letter.
        for (const auto& key : scenes::BuildKeyboardLayout(NewNode()).KeyboardButtons()) {
            if (key->IsLetter()) letters.push_back(key->LetterObject().letter);
        }
        EXPECT_THAT(letters, testing::UnorderedElementsAreArray(LocalizationManager::LetterSet().Letters));
    }
}

TEST_F(LevelControls, AModeOffersItsOwnKeysButNeverALockedOne) {
    Node& panel = NewNode();
    KeyboardManager& keyboard = scenes::BuildKeyboardLayout(panel);
    // The test passes the mode on to the keys itself, as no level is there to do it.
    keyboard.ChangeButtonStaticKeyboardModeAction.Subscribe(
        panel, [](KeyboardMode mode, KeyboardButtonController& key) { key.FitMode(mode, true); });
    // C would otherwise appear beside B in the consonant and text modes, so its absence below
    // shows that the lock outranks the mode.
    panel.Find("Key_C")->Get<KeyboardButtonController>()->Lock();
    const auto offered = [&](KeyboardMode mode) {
        keyboard.Show(mode, {});
        std::string names;
        for (const std::string name : {"A", "B", "C", "Pass", "Back", "Backspace"}) {
            const Node& key = *panel.Find("Key_" + name);
            // A key may be visible and still refuse presses, so both conditions count. Names are
            // joined in the order of the list above, which fixes the expected strings.
            if (key.IsActive() && key.Get<Button>()->Interactable()) names += name + ' ';
        }
        return names;
    };
    EXPECT_EQ(offered(KeyboardMode::ConsonantInput), "B Pass ");
    EXPECT_EQ(offered(KeyboardMode::VowelInput), "A Pass Back ");
    EXPECT_EQ(offered(KeyboardMode::TextInput), "A B Pass Backspace ");
}

TEST_F(LevelControls, APanelEndsWhereItWasLastSent) {
    Node& panel = NewNode();
    Slider slider(panel, 500, {});
    slider.Show(false);
    // Turns the panel round 0.3 seconds after it was sent away. If the first slide still ran to
    // its end, it would switch the panel off after it had been called back.
    RunFor(0.3f);
    slider.Show(true);
    RunFor(1);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.position.y, 0);
    slider.Show(false);
    RunFor(1);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(LevelControls, TheEndCardTellsTheFirstStoryAfterItsTitleAndHearsEveryRating) {
    Node& area = NewNode();
    LevelEndInfo& card = scenes::BuildLevelEndCard(area);
    const Label& story = *area.Find("levelEndText")->Get<Label>();
    card.EnablePanel(true);
    card.PlayEndTitle(true, "first");
    // The second call comes 2.8 seconds into the first title. At 3.2 seconds the titles are gone
    // and the first story is shown, so the later call neither restarts the title nor replaces the
    // text.
    RunFor(2.8f);
    card.PlayEndTitle(false, "second");
    EXPECT_TRUE(area.Find("winTitle")->IsActiveInHierarchy());
    EXPECT_EQ(story.Text(), "");
    RunFor(0.4f);
    EXPECT_FALSE(area.Find("titlesRoot")->IsActive());
    EXPECT_EQ(story.Text(), "first");

    std::vector<bool> ratings;
    card.rated.Subscribe(area, [&](bool liked) { ratings.push_back(liked); });
    // Quicker than the other answer shrinks away.
    for (const auto* name : {"likeButton", "dislikeButton", "likeButton"}) area.Find(name)->Get<Button>()->Press();
    EXPECT_THAT(ratings, testing::ElementsAre(true, false, true));
    // A mind changed after the other has shrunk away can change again: the last answer given stays in sight.
    area.Find("dislikeButton")->Get<Button>()->Press();
    RunFor(1);
    EXPECT_EQ(area.Find("dislikeButton")->scale, Vec2{1});
    EXPECT_EQ(area.Find("likeButton")->scale, Vec2{0});
}

TEST_F(LevelControls, ABoosterIsExplainedThreeTimes) {
    using enum core::Booster::BoosterType;
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_TRUE(BoosterBar::TimeToShowHint(Time));
        BoosterBar::IncreaseTutorialCount(Time);
    }
    // The count has to come back from the saved preferences after this. It is kept per booster:
    // three showings for `Time` leave `Hint` still due.
    Restart();
    EXPECT_FALSE(BoosterBar::TimeToShowHint(Time));
    EXPECT_TRUE(BoosterBar::TimeToShowHint(Hint));
    EXPECT_EQ(App().preferences.GetInt("tutorial_Time"), 3);
}

}  // namespace
}  // namespace quorvex::level_ui

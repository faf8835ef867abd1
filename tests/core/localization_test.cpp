/*
 * Checks the language-dependent parts of the text code: letter case, the ranking of consonants,
 * placeholder filling, and the choice of language. The first three tests need no app. The last two
 * run one, because the choice is kept in preferences and labels react to its change.
 */
#include "core/localization/letter_case.h"
#include "core/localization/localize_me.h"
#include "platform/sandbox/sandbox_device.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using enum TarvelLocalizationLanguages;
using Localization = test::AppTest;

TEST(Letters, FollowTheCaseRulesOfTheirLanguage) {
    // Turkish has two letters here, i/İ and ı/I, so the same small i leads to different capitals
    // in the two languages.
    EXPECT_EQ(CharToLetterEnum(U'i', Turkish), Letter::İ);
    EXPECT_EQ(CharToLetterEnum(U'ı', Turkish), Letter::I);
    EXPECT_EQ(CharToLetterEnum(U'i', English), Letter::I);
    EXPECT_EQ(CharToLetterEnum(U'_', Turkish), Letter::None);
    EXPECT_EQ(LetterEnumToChar(Letter::None), U' ');
    EXPECT_EQ(ToUpper("ılık çiğ süt", Turkish), "ILIK ÇİĞ SÜT");
    EXPECT_EQ(ToLower("IŞIK İÇİN", Turkish), "ışık için");
    // A byte that is not valid UTF-8 becomes the replacement character instead of ending the
    // conversion.
    EXPECT_EQ(ToLower("QUIZ \xFF", English), "quiz \uFFFD");

    auto vowels = LanguageSetSO(Turkish).Letters;
    std::erase_if(vowels, IsConsonantLetter);
    EXPECT_EQ(ToString(vowels), "AEIİOÖUÜ");
    EXPECT_FALSE(IsVowelLetter(Letter::None) || IsConsonantLetter(Letter::None));
}

TEST(LetterPool, RanksConsonantsAndServesTheCommonestFirst) {
    // Vowels are dropped, then Z (3 times) and Y (twice) lead, and the consonants that never occur
    // follow in alphabetical order. The 21 letters are cut into groups of 7, 6, 5 and 3.
    auto pool = LetterPoolForBotsSO::SortConsonantLetters(LanguageSetSO(English), LettersOf("EEEE ZZZ YY", English));
    EXPECT_EQ(pool.Save().dump(), R"(["ZYBCDFG","HJKLMN","PQRST","VWX"])");

    Random dice(1);
    std::vector<Bucket> buckets{{}, {{Letter::T}}, {{Letter::X}}};
    // The empty first bucket is skipped. Once T is removed, neither that bucket nor the emptied
    // one remains in the list.
    EXPECT_EQ(LetterPoolForBotsSO::GetRandomLetter(buckets, dice), Letter::T);
    EXPECT_TRUE(LetterPoolForBotsSO::RemoveLetterFromBucket(Letter::T, buckets));
    EXPECT_FALSE(LetterPoolForBotsSO::RemoveLetterFromBucket(Letter::T, buckets));
    EXPECT_EQ(buckets, std::vector<Bucket>{{{Letter::X}}});
}

TEST(TextTables, ForgiveBadPlaceholdersAndUnpairedEntries) {
    // Inserted text is not searched again, so the "{1}" that comes from the first argument stays.
    // Placeholders without an argument stay as well.
    EXPECT_EQ(FillPlaceholders("{1}{0} {2} {x} {", std::vector<std::string>{"{1}", "b"}), "b{1} {2} {x} {");

    using Table = ListBackedDictionary<int, int>;
    // Pairs are matched by position: the later 11 replaces 10 under key 1, and key 2 has no value
    // and is dropped.
    EXPECT_EQ(Table::Load(R"({"keyData": [1, 1, 2], "valueData": [10, 11]})"_json), (Table{{1, 11}}));
}

TEST_F(Localization, StartsInTheDevicesLanguageAndKeepsAChoice) {
    const auto useTurkishDevice = [] {
        Provide<platform::Device>(std::make_shared<platform::SandboxDevice>("id", "tr", true));
    };
    useTurkishDevice();
    int changes = 0;
    LocalizationManager::OnLanguageChangedEvent().Subscribe(app->lifetime, [&] { ++changes; });
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), Turkish);
    // Choosing the language already in use neither stores nor announces anything, so the device's
    // language is not frozen as a choice.
    LocalizationManager::SetCurrentLanguage(Turkish);
    EXPECT_FALSE(app->preferences.HasKey("Language"));

    LocalizationManager::SetCurrentLanguage(English);
    EXPECT_EQ(changes, 1);
    Restart();
    // The device still says Turkish, so English can only come from the stored choice.
    useTurkishDevice();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), English);
}

TEST_F(Localization, LabelsFollowTheLanguageEvenWhenTheyWereHidden) {
    auto &shown = NewNode().Add<Label>(), &hidden = NewNode().Add<Label>();
    LocalizeMe::Show(shown, LocalizationContents::PLAY);
    LocalizeMe::Show(shown, LocalizationContents::DAY_X, 3);
    hidden.GetNode().Add<LocalizeMe>(LocalizationContents::YES);
    EXPECT_EQ(shown.Text(), "Day 3");
    EXPECT_EQ(hidden.Text(), "YES");

    // A hidden label misses the change itself and has to catch up when it is shown again.
    hidden.SetActive(false);
    LocalizationManager::SetCurrentLanguage(Turkish);
    hidden.SetActive(true);
    EXPECT_EQ(shown.Text(), LocalizationManager::Text(LocalizationContents::DAY_X, 3));
    EXPECT_EQ(hidden.Text(), "EVET");
}

}  // namespace
}  // namespace quorvex::core

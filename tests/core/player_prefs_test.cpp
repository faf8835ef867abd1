/*
 * Checks the text form in which typed values are kept in preferences, and the cache on top of
 * them. The raw text is read back as a string beside the typed value, so a changed format shows up
 * even when reading and writing still agree.
 */
#include "core/prefs/cached_player_prefs.h"
#include "support/app_test.h"

namespace quorvex::core {
namespace {

using Prefs = GenericPlayerPrefs;
using PlayerPrefsTest = test::AppTest;

TEST_F(PlayerPrefsTest, EachTypeHasItsStoredFormAndOtherFormsFail) {
    const auto check = [](const auto& value, std::string_view stored) {
        Prefs::Set("key", value);
        EXPECT_EQ(Prefs::Get("key", ""), stored);
        EXPECT_TRUE(Prefs::Get("key", std::decay_t<decltype(value)>{}) == value) << stored;
    };
    check(Vector3{1.5f, -2, 0}, "(1.50, -2.00, 0.00)");
    check(std::vector{true, false}, R"({"values":["True","False"]})");
    check(std::vector{0.1f, 2.f}, R"({"values":["0.1","2"]})");
    check(std::vector<int>{}, R"({"values":[]})");
    check(std::vector<std::string>{"a", "\"b\""}, R"({"values":["a","\"b\""]})");
    // The key still holds a list of strings, and a mismatch throws instead of returning the
    // fallback.
    EXPECT_ANY_THROW(Prefs::Get("key", std::vector<int>{}));

    EXPECT_EQ(Prefs::StringToVector3("1.5,2,3"), Vector3(1.5f, 2, 3));
    EXPECT_ANY_THROW(Prefs::StringToVector3("(1, 2)"));
    Prefs::Set("flag", 2);
    // A stored 2 is no true, and the fallback does not replace it.
    EXPECT_FALSE(Prefs::Get("flag", true));
}

TEST_F(PlayerPrefsTest, ACachedValueIsReadOnceAndWrittenOnlyWhenItChanges) {
    CachedArrayPlayerPrefs<int> cached("key", {1}, true);
    std::vector<std::string> storedWhenTold;
    // Reading the store inside the listener shows that the write comes before the event.
    cached.OnValuesChanged().Subscribe(app->lifetime, [&] { storedWhenTold.push_back(Prefs::Get("key", "")); });

    cached.SetValues({1});
    EXPECT_FALSE(App().preferences.HasKey("key"));
    cached.SetValues({1, 2});
    // Written past the cache, which must go on answering from its own copy.
    Prefs::Set("key", std::vector{9});

    EXPECT_THAT(cached.Values(), testing::ElementsAre(1, 2));
    EXPECT_THAT(storedWhenTold, testing::ElementsAre(R"({"values":["1","2"]})"));
}

}  // namespace
}  // namespace quorvex::core

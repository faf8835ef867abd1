/*
 * Checks that a value written through one cached preference is read back by another one with the
 * same key. Each case deletes its key, writes through a temporary object, reads through a fresh
 * one and passes the result to Report, which logs it and raises the event. Single values and
 * arrays take the same path through separate wrapper classes.
 */
#include "devtools/preference_test/test_player_prefs_utils.h"

#include "core/prefs/cached_player_prefs.h"

namespace quorvex::devtools {
namespace {

using core::GenericPlayerPrefs;
using core::Vector3;

// The two overloads let Report print a single value or a whole array with the same call.
template <core::PreferenceValue T>
std::string TextOf(const T& value) {
    return GenericPlayerPrefs::ToText(value);
}

template <core::PreferenceValue T>
std::string TextOf(const std::vector<T>& values) {
    return GenericPlayerPrefs::ToJsonFromArray(values);
}

}  // namespace

template <typename T>
void TestPlayerPrefsUtils::Report(std::string_view key, const T& defaultValue, const T& newValue, const T& readValue) {
    // Only the new value decides the verdict; the default is there for the log.
    const bool passed = readValue == newValue;
    const std::string fields = fmt::format("{} init: {}, newValue: {}, readValue: {}", key, TextOf(defaultValue),
                                           TextOf(newValue), TextOf(readValue));
    passed ? LogWarning("Cached PASSED:{}", fields) : LogError("Cached FAILED:{}", fields);
    onCaseChecked.Raise(key, passed);
}

template <typename T>
void TestPlayerPrefsUtils::TestCachedPlayerPrefs(std::string_view key, const T& defaultValue, const T& newValue) {
    // Without this, a value from an earlier run could pass the check even if nothing was written
    // now: intVal would still hold 25.
    App().preferences.DeleteKey(key);
    // This object is gone at the end of the statement, so the read below cannot be answered from
    // its cache.
    core::CachedPlayerPrefs<T>(key, defaultValue).SetValue(newValue);
    Report(key, defaultValue, newValue, core::CachedPlayerPrefs<T>(key, defaultValue).Value());
}

template <typename T>
void TestPlayerPrefsUtils::TestCachedArrayPlayerPrefs(std::string_view key, const std::vector<T>& defaultValues,
                                                      const std::vector<T>& newValues) {
    App().preferences.DeleteKey(key);
    core::CachedArrayPlayerPrefs<T>(key, defaultValues).SetValues(newValues);
    Report(key, defaultValues, newValues, core::CachedArrayPlayerPrefs<T>(key, defaultValues).Values());
}

void TestPlayerPrefsUtils::TestCachedPlayerPrefs() {
    const std::vector vectors{Vector3(31), Vector3(32), Vector3(33)};

    // The type is spelled out because string literals would be deduced as character arrays. For 24
    // and 25 the compiler finds int by itself.
    TestCachedPlayerPrefs<std::string>("strVal", "12", "13");
    TestCachedPlayerPrefs("intVal", 24, 25);
    TestCachedPlayerPrefs("floatVal", 36.f, 37.f);
    TestCachedPlayerPrefs("boolVal", false, true);
    TestCachedPlayerPrefs("vectorVal", Vector3(48), Vector3(49));
    TestCachedArrayPlayerPrefs<std::string>("strVals", {"8", "9", "10"}, {"14", "15", "16"});
    TestCachedArrayPlayerPrefs<int>("intVals", {20, 21, 22}, {27, 28, 29});
    // The new array is shorter than the default, so a third element left over from {31, 32, 33}
    // would fail the case.
    TestCachedArrayPlayerPrefs<float>("floatVals", {31, 32, 33}, {36, 37});
    TestCachedArrayPlayerPrefs<bool>("boolVals", {false, true, false}, {true});
    TestCachedArrayPlayerPrefs<Vector3>("vectorVals", {}, vectors);

    // In these cases the new value equals the default, as with 107 and 107, or two empty arrays.
    // They check that setting a value that changes nothing still reads back the same.
    LogWarning("Cached EQUALITY TEST");
    TestCachedPlayerPrefs("vectorValEquals", Vector3(107), Vector3(107));
    TestCachedArrayPlayerPrefs("vectorValsEquals", vectors, std::vector(vectors));
    TestCachedArrayPlayerPrefs<Vector3>("vectorValsEmptyEquals", {}, {});
}

}  // namespace quorvex::devtools

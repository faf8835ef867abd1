#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quorvex::devtools {

/// Checks, when it is created, that what one cached preference stores a fresh one reads. It touches only its own keys.
class TestPlayerPrefsUtils final : public Component {
public:
    void TestCachedPlayerPrefs();

    /// The key of each case, and whether it passed.
    Event<std::string_view, bool> onCaseChecked;

private:
    void OnCreate() override { TestCachedPlayerPrefs(); }

    template <typename T>
    void TestCachedPlayerPrefs(std::string_view key, const T& defaultValue, const T& newValue);
    template <typename T>
    void TestCachedArrayPlayerPrefs(std::string_view key, const std::vector<T>& defaultValues,
                                    const std::vector<T>& newValues);
    template <typename T>
    void Report(std::string_view key, const T& defaultValue, const T& newValue, const T& readValue);
};

}  // namespace quorvex::devtools

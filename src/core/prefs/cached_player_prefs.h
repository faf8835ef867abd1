#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/prefs/generic_player_prefs.h"
#include "engine/engine.h"

namespace quorvex::core {

/// One preference held in memory: read from the store on first use, and written through on every change. It does not
/// see what others write to its key.
template <typename T>
class CachedPlayerPrefs {
public:
    CachedPlayerPrefs(std::string_view preferenceKey, T fallback, bool fireOnValueChanged = false)
        : key(preferenceKey), defaultValue(std::move(fallback)), fireOnValueChangedEvent(fireOnValueChanged) {}

    const std::string& Key() const { return key; }

    const T& Value() const {
        UpdateValueFromCache();
        return *value;
    }

    void SetValue(T newValue) {
        if (Value() == newValue) return;
        value = std::move(newValue);
        UpdateValue();
    }

    /// Stores the value and tells the listeners.
    void UpdateValue() {
        GenericPlayerPrefs::Set(key, Value());
        if (fireOnValueChangedEvent) OnValueChanged.Raise(Value());
    }

    /// Reads the store, unless that has been done.
    void UpdateValueFromCache() const {
        if (!value) value = GenericPlayerPrefs::Get(key, defaultValue);
    }

    Event<T> OnValueChanged;

private:
    std::string key;
    T defaultValue;
    mutable std::optional<T> value;
    bool fireOnValueChangedEvent;
};

/// The same for an array.
template <typename T>
class CachedArrayPlayerPrefs : private CachedPlayerPrefs<std::vector<T>> {
    using Base = CachedPlayerPrefs<std::vector<T>>;

public:
    using Base::Base;
    using Base::Key;

    const std::vector<T>& Values() const { return Base::Value(); }
    void SetValues(std::vector<T> values) { Base::SetValue(std::move(values)); }
    void UpdateValues() { Base::UpdateValue(); }
    void UpdateValuesFromCache() const { Base::UpdateValueFromCache(); }
    Event<std::vector<T>>& OnValuesChanged() { return Base::OnValueChanged; }
};

}  // namespace quorvex::core

/*
 * Moves each tunable from the remote service through a check and a cached preference into one
 * TunableValues, which then replaces the set in Constants. The caches live in a `Slot` and cover
 * the rows of AllTunables. A refused value falls back to its default and does not stop the others.
 */
#include "core/config/firebase_remote_config_values.h"

#include <stdexcept>
#include <utility>

#include "core/config/constants.h"
#include "core/extensions/text_parsing.h"
#include "core/prefs/cached_player_prefs.h"
#include "platform/remote_config.h"

namespace quorvex::core {
namespace {

constexpr auto kWarmUpPause = 10ms;

template <typename T>
T FromRemoteText(const std::string& text) {
    if constexpr (std::same_as<T, int>) {
        // The service serves 64-bit numbers. Cut to 32 bits, a large one would turn into some small one, even 0.
        const auto number = ParseNumber<std::int64_t>(text);
        // For example, 4294967296 would be cut to 0. Here it throws, and Refresh turns that into
        // the default.
        if (!std::in_range<int>(number)) throw std::out_of_range(fmt::format("{} does not fit in 32 bits", number));
        return static_cast<int>(number);
    } else if constexpr (std::same_as<T, bool>) {
        return ParseFlag(text);
    } else {
        return text;
    }
}

/// A tunable and its copy in the preference store.
template <typename T>
class CachedTunable {
public:
    // The cache is built from the member `tunable`, since `row` has been moved from by then. This
    // relies on `tunable` being declared before `cache`.
    explicit CachedTunable(Tunable<T> row) : tunable(std::move(row)), cache(tunable.key, tunable.defaultValue) {}

    void WarmUp() const { cache.UpdateValueFromCache(); }

    void Refresh(const platform::RemoteConfig& service, TunableValues& values) {
        // Parsing and checking both happen inside the try, before the cache is written, so a bad
        // value never reaches the cache. The field is filled from the cache after either outcome.
        try {
            T value = Latest(service);
            tunable.check(value);
            cache.SetValue(std::move(value));
        } catch (const std::exception& error) {
            LogError("EXCEPTION : the remote value \"{}\" is refused ({}). Its default stays.", tunable.key,
                     error.what());
            cache.SetValue(tunable.defaultValue);
        }
        values.*tunable.field = cache.Value();
    }

private:
    T Latest(const platform::RemoteConfig& service) const {
        // A tunable that is not fetched keeps its cached value, though Refresh still checks it. A
        // fetched one whose key the service lacks goes back to its default, not to the value
        // cached earlier.
        if (!tunable.fetched) return cache.Value();
        const auto text = service.GetValue(tunable.key);
        return text ? FromRemoteText<T>(*text) : tunable.defaultValue;
    }

    Tunable<T> tunable;
    CachedPlayerPrefs<T> cache;
};

struct Caches {
    Caches() {
        for (const AnyTunable& row : AllTunables()) {
            std::visit([&](const auto& tunable) { all.emplace_back(CachedTunable(tunable)); }, row);
        }
    }

    // A tunable of another type needs an alternative here and a branch in FromRemoteText.
    std::vector<std::variant<CachedTunable<int>, CachedTunable<bool>, CachedTunable<std::string>>> all;
};

// Parsed once, when the slot is first used. Later changes to the tunable do not reach it.
struct BoosterPrices {
    BoosterValues values = BoosterValues::Parse(Constants::BOOSTER_VALUES());
};

}  // namespace

Task<bool> FirebaseRemoteConfigValues::LoadCachedRemoteConfigVariablesCor() {
    for (const auto& entry : Slot<Caches>().all) {
        std::visit([](const auto& cached) { cached.WarmUp(); }, entry);
        // The pause after each entry spreads the reads over time, at the cost of 10 ms for each
        // tunable.
        co_await Delay(kWarmUpPause);
    }
    co_return true;
}

void FirebaseRemoteConfigValues::UpdateRemoteConfigVariables() {
    const auto& service = Service<platform::RemoteConfig>();
    // Collected apart and handed over in one step, so that Constants never holds a half-updated
    // set.
    TunableValues values;
    for (auto& entry : Slot<Caches>().all) std::visit([&](auto& cached) { cached.Refresh(service, values); }, entry);
    Constants::SetRCValues(std::move(values));
}

const BoosterValues& FirebaseRemoteConfigValues::BoosterValues() {
    return Slot<BoosterPrices>().values;
}

SocialMediaUrls FirebaseRemoteConfigValues::SocialMediaUrls() {
    // Inside this class the bare name means the function, so the type needs its namespace. The
    // text is parsed anew on each call.
    return core::SocialMediaUrls::Parse(Constants::SOCIAL_MEDIA_URL());
}

}  // namespace quorvex::core

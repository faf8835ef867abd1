#pragma once

#include <optional>

#include "engine/engine.h"
#include "platform/ads/ad_network.h"

namespace quorvex::services {

/// Greets the player with a full-screen ad at a cold start or on a return to the game, unless they left through one of
/// the game's own links or are in the middle of another ad.
class AppOpenAdManager final : public Component {
public:
    struct Options {
        /// Absent, these count as true, false and true.
        std::function<bool()> shouldShowAppOpenAdGetter, shouldShowOnStartGetter, shouldShowOnResumeGetter;
        /// An absent one switches its rule off.
        std::function<int()> onStartShowIntervalInHoursGetter, onResumeShowIntervalInSecondsGetter;
        /// A return sooner than this after leaving gets no ad.
        std::function<int()> safeExitIntervalInSecondsGetter;
        std::function<void(std::string_view)> logFirebaseEventAction;
    };

    /// Makes the manager, once, when the second network has started.
    static void Init(Options options);
    static bool IsInitialized();
    static std::string AppOpenAdUnitId();

    /// The next return to the game shows no ad. With a delay above 0 the mark lapses after that many real seconds.
    static void SetSafeExit(float autoResetDelay);
    static bool IsSafeExit();
    static void SetWatchingAdsStatus(bool status);
    static bool IsWatchingAds();

    explicit AppOpenAdManager(Options initOptions) : options(std::move(initOptions)) {}

private:
    enum class AppState { Background, Foreground };

    void OnCreate() override;
    void OnApplicationPause(bool paused) override {
        OnAppStateChanged(paused ? AppState::Background : AppState::Foreground);
    }
    void OnAppStateChanged(AppState state);

    bool ShouldShowAppOpenAd() const;
    bool CanShowAd() const;
    void LoadAd();
    void DestroyAd();
    /// Calls `onOpened` unless the ad fails.
    void ShowAd(std::function<void()> onOpened);
    void OnReport(const platform::AdReport& report);
    void OnAdLoaded(const platform::AdReport& report);
    void TryShowStartAd();
    Task<> ReturnToForeground();
    void LogFirebaseEvent(std::string_view eventName) const;

    Options options;
    platform::FallbackNetwork& network = Service<platform::FallbackNetwork>();
    platform::AdUnit unit{platform::AdFormat::AppOpen, {}};
    /// Set while an ad is held.
    std::optional<UtcTime> expireTime;
    bool firstLoad = true;
    /// Real time.
    double lastAdShownTime = 0, lastExitTime = 0;
    std::function<void()> showCallback;
};

}  // namespace quorvex::services

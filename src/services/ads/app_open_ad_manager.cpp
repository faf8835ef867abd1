/*
 * Keeps one app-open ad loaded and shows it at a cold start or on a return to the game. `OnCreate`
 * listens to the network and asks for the first ad; from then on `OnReport` drives the cycle, in
 * which a load sets the expiry time and a close or a failed display loads the next ad. Leaving the
 * app notes the time, and coming back weighs that time, the last ad's time and two marks. The
 * marks live in a shared slot outside the component, so the static functions work before `Init`.
 */
#include "services/ads/app_open_ad_manager.h"

#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>

#include "core/runtime/thread_dispatcher.h"
#include "services/ads/ad_manager.h"

namespace quorvex::services {
namespace {

using platform::AdReport;
using LocalTime = std::chrono::sys_seconds;

constexpr auto SHOW_ONRESUME_EVENT_NAME = "c_ad_openads_onresume_total";
constexpr auto SHOW_ONSTART_EVENT_NAME = "c_ad_openads_onstart_total";
constexpr auto AD_IMPRESSION_EVENT_NAME = "c_ad_openads_impression_total";
constexpr auto AD_CLICK_EVENT_NAME = "c_ad_openads_click_total";
constexpr auto LAST_SHOWN_DATE_KEY = "com.tarvel.appOpenAd.lastShownDate";
constexpr auto kDateForm = "%m/%d/%Y %H:%M:%S";
constexpr auto kAdLifetime = 4h;

/// The marks can be set before there is a manager.
struct State {
    Handle<AppOpenAdManager> instance;
    bool isSafeExit = false, isWatchingAds = false;
    TaskHandle safeExitAutoReset;
};

// Stopping the pending reset first keeps an old timer from clearing a newer mark. If a 5-second
// reset is running and `SetSafeExit(0)` is called, the mark stays set with no time limit.
void WriteSafeExit(bool safe) {
    auto& state = Slot<State>();
    state.safeExitAutoReset.Stop();
    state.isSafeExit = safe;
    LogInfo("IsSafeExit: {}", safe ? "True" : "False");
}

Task<> SafeExitAutoResetRoutine(float seconds) {
    co_await WaitForRealSeconds(seconds);
    WriteSafeExit(false);
    LogInfo("SafeExitAutoResetRoutine was called.");
}

// Local wall-clock time held in a UTC type: 10:00 UTC with an offset of two hours reads as 12:00.
// Compare it only with other values made this way, never with `UtcNow`. Fractions are dropped
// because the stored text has none.
LocalTime LocalNow() {
    return std::chrono::floor<std::chrono::seconds>(App().clock.UtcNow()) + App().clock.UtcOffset();
}

void StoreLastShownDate() {
    // The offset has already been added, so the plain UTC breakdown is right here; a local-time
    // conversion would add it twice.
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(LocalNow()));
    App().preferences.SetString(LAST_SHOWN_DATE_KEY, (std::ostringstream() << std::put_time(&now, kDateForm)).str());
}

std::optional<LocalTime> LastShownDate() {
    using namespace std::chrono;
    std::tm read{};
    // Text that does not parse counts as no date, and the start ad is then not held back by the
    // interval.
    if (!(std::istringstream(App().preferences.GetString(LAST_SHOWN_DATE_KEY)) >> std::get_time(&read, kDateForm))) {
        return std::nullopt;
    }
    // `std::tm` counts years from 1900 and months from 0, so 03/05/2024 arrives as year 124 and
    // month 2.
    const year_month_day date = year(read.tm_year + 1900) / (read.tm_mon + 1) / read.tm_mday;
    // Parsing checks the fields one by one, so 02/31 can get this far; the calendar check turns it
    // down.
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + hours(read.tm_hour) + minutes(read.tm_min) + seconds(read.tm_sec);
}

// An empty getter gives false, which switches the rule off. The limit itself is outside: with 5
// seconds and a start at 100, 104.9 is within and 105 is not.
bool IsWithin(const std::function<int()>& seconds, double since) {
    return seconds && App().clock.RealTime() - since < seconds();
}

}  // namespace

void AppOpenAdManager::Init(Options options) {
    if (IsInitialized()) return LogError("AppOpenAdManager --> already initialized!");
    Node& node = App().scenes.Persistent().AddChild("AppOpenAdManager");
    Slot<State>().instance = node.Add<AppOpenAdManager>(std::move(options));
}

bool AppOpenAdManager::IsInitialized() {
    return bool(Slot<State>().instance);
}

void AppOpenAdManager::SetSafeExit(float autoResetDelay) {
    WriteSafeExit(true);
    // The timer runs as a routine of the manager, so without an instance the mark is set but gets
    // no time limit.
    if (auto& state = Slot<State>(); autoResetDelay > 0 && state.instance) {
        state.safeExitAutoReset = state.instance->StartRoutine(SafeExitAutoResetRoutine(autoResetDelay));
    }
}

bool AppOpenAdManager::IsSafeExit() {
    return Slot<State>().isSafeExit;
}

void AppOpenAdManager::SetWatchingAdsStatus(bool status) {
    Slot<State>().isWatchingAds = status;
}

bool AppOpenAdManager::IsWatchingAds() {
    return Slot<State>().isWatchingAds;
}

std::string AppOpenAdManager::AppOpenAdUnitId() {
    return AdManager::ADManagerSettings().AdMobAppOpenAdUnitId();
}

void AppOpenAdManager::OnCreate() {
    // The id must be in place before the listener is added, because the listener compares each
    // report's unit with this one.
    unit.id = AppOpenAdUnitId();
    network.AddListener(core::ThreadDispatcher::OnMainThread(*this, [this](const AdReport& report) {
        if (report.unit == unit) OnReport(report);
    }));
    // Comes last, so that the listener is there to hear how the load ends.
    LoadAd();
}

bool AppOpenAdManager::ShouldShowAppOpenAd() const {
    return !options.shouldShowAppOpenAdGetter || options.shouldShowAppOpenAdGetter();
}

bool AppOpenAdManager::CanShowAd() const {
    // The time limit is checked as well as the network's own answer, so an ad older than
    // `kAdLifetime` is refused even if the network still calls it ready.
    return expireTime && App().clock.UtcNow() < *expireTime && network.IsReady(unit) && ShouldShowAppOpenAd();
}

void AppOpenAdManager::LoadAd() {
    // The old ad goes even when no new one is wanted, so nothing is held after ads are switched
    // off.
    DestroyAd();
    if (ShouldShowAppOpenAd()) network.Load(unit);
}

void AppOpenAdManager::DestroyAd() {
    // Tests and clears in one step: with no ad held, or on a second call, the network is not asked
    // to destroy anything.
    if (!std::exchange(expireTime, std::nullopt)) return;
    LogInfo("Destroying app open ad.");
    network.Destroy(unit);
}

void AppOpenAdManager::ShowAd(std::function<void()> onOpened) {
    if (!CanShowAd()) return LogError("App open ad cannot be shown!");
    LogInfo("Showing app open ad.");
    // Stored before `Show`, so the callback is in place whenever the Displayed report arrives.
    showCallback = std::move(onOpened);
    network.Show(unit);
}

void AppOpenAdManager::OnReport(const AdReport& report) {
    switch (report.kind) {
        using enum AdReport::Kind;
        case Loaded: return OnAdLoaded(report);
        case LoadFailed: return LogError("Failed to load the ad. (reason: {})", report.error);
        case Displayed:
            LogInfo("App open ad full screen content opened.");
            // The member is emptied before the call, so one opening runs the callback at most
            // once.
            if (const auto onOpened = std::exchange(showCallback, nullptr)) onOpened();
            return;
        case DisplayFailed:
            LogError("App open ad failed to open full screen content with error : {}", report.error);
            // Dropped unused, so an ad that never opened is neither logged as shown nor stored as
            // the last start ad.
            showCallback = nullptr;
            return LoadAd();
        case Closed:
            LogInfo("App open ad full screen content closed.");
            // The cooldown runs from the close, so the time spent looking at the ad does not use
            // it up.
            lastAdShownTime = App().clock.RealTime();
            LogFirebaseEvent(AD_IMPRESSION_EVENT_NAME);
            return LoadAd();
        case Clicked: LogInfo("App open ad was clicked."); return LogFirebaseEvent(AD_CLICK_EVENT_NAME);
        case Impression: return LogInfo("App open ad recorded an impression.");
        case Paid: return LogInfo("App open ad paid {} {}.", report.amount, report.currency);
        default: return;
    }
}

void AppOpenAdManager::OnAdLoaded(const AdReport& report) {
    LogInfo("App open ad loaded with response : {}", report.source);
    expireTime = App().clock.UtcNow() + kAdLifetime;
    // Needs the expiry time set above, or `CanShowAd` would refuse. The flag is used up by the
    // first successful load even if no start ad is allowed then, so later loads wait for a return
    // to the game.
    if (std::exchange(firstLoad, false)) TryShowStartAd();
}

void AppOpenAdManager::TryShowStartAd() {
    if (!ShouldShowAppOpenAd() || !options.shouldShowOnStartGetter || !options.shouldShowOnStartGetter()) return;
    const auto& intervalInHours = options.onStartShowIntervalInHoursGetter;
    const auto lastShown = LastShownDate();
    // With an interval of 4 hours and an ad shown at 20:00, starts before midnight get none. No
    // stored date or no getter lets the ad through.
    if (lastShown && intervalInHours && LocalNow() < *lastShown + std::chrono::hours(intervalInHours())) return;
    ShowAd([this] {
        LogFirebaseEvent(SHOW_ONSTART_EVENT_NAME);
        StoreLastShownDate();
    });
}

void AppOpenAdManager::OnAppStateChanged(AppState state) {
    if (!ShouldShowAppOpenAd() || (options.shouldShowOnResumeGetter && !options.shouldShowOnResumeGetter())) return;
    LogInfo("App State changed to : {}", state == AppState::Background ? "Background" : "Foreground");
    if (state == AppState::Background) {
        lastExitTime = App().clock.RealTime();
    } else {
        StartTask(ReturnToForeground());
    }
}

Task<> AppOpenAdManager::ReturnToForeground() {
    // The clock counts the time spent away only with the next frame.
    co_await NextFrame();
    // The order matters: a return from another ad ends here and leaves the safe-exit mark for a
    // later return.
    if (IsWatchingAds()) {
        LogInfo("Player is already watching ads, do not show the app open ad.");
    } else if (IsSafeExit()) {
        LogInfo("Player previously exited safely, do not show the app open ad.");
        // The mark is good for one return; clearing it also stops a reset that is still pending.
        WriteSafeExit(false);
    } else if (IsWithin(options.safeExitIntervalInSecondsGetter, lastExitTime)) {
        LogInfo("Player returned very fast, do not show the app open ad.");
    } else if (IsWithin(options.onResumeShowIntervalInSecondsGetter, lastAdShownTime)) {
        LogInfo("Still in cooldown, do not show the app open ad.");
    } else {
        ShowAd([this] { LogFirebaseEvent(SHOW_ONRESUME_EVENT_NAME); });
    }
}

void AppOpenAdManager::LogFirebaseEvent(std::string_view eventName) const {
    if (options.logFirebaseEventAction) options.logFirebaseEventAction(eventName);
}

}  // namespace quorvex::services

#pragma once

#include "core/runtime/singleton_behaviour.h"
#include "flow/state/state_handler.h"
#include "services/ads/ad_manager_settings.h"
#include "services/ads/ad_types.h"

namespace quorvex::services {

/// The game's ad policy, and the one way to ask for an ad. It starts the ads after the consent step, and decides when
/// the banner shows and when an interstitial is due.
class MyAdManager final : public core::SingletonBehaviour<MyAdManager>, public flow::IStateHandler {
public:
    using InterstitialAdType = services::InterstitialAdType;
    using RewardedAdType = services::RewardedAdType;

    explicit MyAdManager(AdManagerSettings settings);

    /// At launch, and whenever the connection returns.
    static void Init();
    /// The consent step has allowed ads, and the networks have been told to start.
    bool IsInitRequested() const { return isInitRequested; }
    /// That, or the consent step has ended without allowing them.
    bool IsStartUpSettled() const;
    /// The device is online and both networks have started. Until then the banner calls do nothing.
    bool IsAdsInitialized() const;

    void ShowBanner();
    void HideBanner();
    /// The game has asked for the banner, whether or not one is on the screen yet.
    static bool IsBannerON();
    static Event<bool>& BannerONChangedEvent();
    void OnDebugConsoleVisibilityChanged(bool isVisible);

    static bool TimeToShowInterstitial();
    /// `onComplete` is called exactly once, perhaps before this returns: with false when an ad was due and no network
    /// showed one. A coroutine passes a Promise and awaits it.
    static void ShowInterstitial(InterstitialAdType type, InterstitialCallback onComplete = {});
    /// The same holds here. A caller that may be gone by then wraps its callback in WhileAlive.
    static void ShowRewardedAd(RewardedAdType type, RewardedAdCallback onComplete = {});

    /// A return to the game within the next few seconds shows no app-open ad.
    static void EnableSafeResume();
    static std::string CurrentLevelIDString();

private:
    void OnInstanceCreate() override;
    void OnGameStateEnter(flow::GameStates fromState, flow::GameStates toState,
                          const flow::TransitionInfoPtr& info) override;
    void OnGameStateExit(flow::GameStates fromState, flow::GameStates toState,
                         const flow::TransitionInfoPtr& info) override;
    void SubscribeToAdEvents();
    void InitAdManager();

    AdManagerSettings adManagerSettings;
    bool subscribed = false, isInitRequested = false, isMaxInitialized = false, isAdmobInitialized = false;
};

}  // namespace quorvex::services

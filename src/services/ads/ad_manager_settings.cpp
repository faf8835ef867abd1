/*
 * Fills the ad settings from a JSON asset and picks between the configured ids and the fixed
 * sample ids. The pick is made in the four getters and not while loading, so the fields keep what
 * the asset said even in test mode.
 */
#include "services/ads/ad_manager_settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"

namespace quorvex::services {
namespace {

constexpr auto AdMobBannerAdTestID = "sample-banner";
constexpr auto AdMobInterstitialAdTestID = "sample-interstitial";
constexpr auto AdMobRewardedAdTestID = "sample-rewarded";
constexpr auto AdMobAppOpenAdTestID = "sample-app-open";

}  // namespace

// The JSON keys must be spelled exactly like these members. A key the asset lacks leaves its
// member at the struct's default, so without isUseMax that flag stays true.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdManagerSettings, isUseMax, maxBannerAdUnitId, maxInterstitialAdUnitId,
                                                maxRewardedAdUnitId, isUseAdMob, isAdMobTestModeActive,
                                                adMobBannerAdUnitId, adMobInterstitialAdUnitId, adMobAppOpenAdUnitId,
                                                adMobRewardedAdUnitIds, isAmazonTestModeActive, amazonAppId,
                                                amazonBannerSlotId, amazonVideoInterstitialSlotId,
                                                amazonRewardedVideoSlotId)

AdManagerSettings AdManagerSettings::Load() {
    // Malformed JSON throws out of here, and so does a value of the wrong type, such as a number
    // for an id.
    return nlohmann::json::parse(engine::ReadAsset("data/ad_settings.json"));
}

std::string AdManagerSettings::AdMobBannerAdUnitId() const {
    return isAdMobTestModeActive ? AdMobBannerAdTestID : adMobBannerAdUnitId;
}

std::string AdManagerSettings::AdMobInterstitialAdUnitId() const {
    return isAdMobTestModeActive ? AdMobInterstitialAdTestID : adMobInterstitialAdUnitId;
}

std::vector<std::string> AdManagerSettings::AdMobRewardedAdUnitIds() const {
    // Test mode yields one id even when the configured list is empty, so the format is then not
    // switched off.
    return isAdMobTestModeActive ? std::vector<std::string>{AdMobRewardedAdTestID} : adMobRewardedAdUnitIds;
}

std::string AdManagerSettings::AdMobAppOpenAdUnitId() const {
    return isAdMobTestModeActive ? AdMobAppOpenAdTestID : adMobAppOpenAdUnitId;
}

}  // namespace quorvex::services

#pragma once

#include <string>
#include <vector>

namespace quorvex::services {

/// Which ad networks are used, and the ids under which they know the game. An empty id switches its ad off.
struct AdManagerSettings {
    /// Reads data/ad_settings.json.
    static AdManagerSettings Load();

    /// In the second network's test mode these four answer its sample ids.
    std::string AdMobBannerAdUnitId() const;
    std::string AdMobInterstitialAdUnitId() const;
    std::vector<std::string> AdMobRewardedAdUnitIds() const;
    std::string AdMobAppOpenAdUnitId() const;

    bool isUseMax = true;
    std::string maxBannerAdUnitId, maxInterstitialAdUnitId, maxRewardedAdUnitId;

    bool isUseAdMob = true, isAdMobTestModeActive = false;
    std::string adMobBannerAdUnitId, adMobInterstitialAdUnitId, adMobAppOpenAdUnitId;
    std::vector<std::string> adMobRewardedAdUnitIds;

    bool isAmazonTestModeActive = false;
    std::string amazonAppId, amazonBannerSlotId, amazonVideoInterstitialSlotId, amazonRewardedVideoSlotId;
};

}  // namespace quorvex::services

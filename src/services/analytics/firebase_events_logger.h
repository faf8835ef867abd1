#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/booster.h"
#include "services/ads/ad_types.h"

namespace quorvex::services {

/// The one way in for the game's analytics events. None of them ever fails its caller.
/// `like` is the player's reaction to a level: 1, 0 or -1.
class FirebaseEventsLogger {
public:
    struct ParameterData {
        std::string name, value;
    };

    static void LogStartMainLevelFirebaseEvent(std::string_view levelID, int difficultyTier);
    static void LogStartBonusFirebaseEvent(std::string_view levelID);
    static void LogCompleteMainLevelFirebaseEvent(bool isWin, int totalPlayed, std::string_view levelID, int duration,
                                                  std::int64_t score, int like, int difficultyTier);
    static void LogCompleteBonusFirebaseEvent(bool isWin, std::string_view levelID, int duration, int like);
    static void LogQuitMainLevelFirebaseEvent(std::string_view levelID, int difficultyTier);
    static void LogQuitBonusLevelFirebaseEvent(std::string_view levelID);
    static void LogSkipBonusFirebaseEvent();
    static void LogBoosterUsage(core::Booster::BoosterType type, std::string_view levelID);
    static void LogInterstitialAdWatchedFirebaseEvent(InterstitialAdType placement, std::string_view levelID);
    static void LogRewardedAdWatchedFirebaseEvent(RewardedAdType placement, std::string_view levelID);
    static void LogSocialMediaClickedFirebaseEvent(std::string_view socialMediaType);
    static void LogRateUsCompletedFirebaseEvent(int score);
    static void LogNotificationClickedFirebaseEvent(std::string_view channel);

    static void LogFirebaseEvent(std::string_view eventName);
    static void LogParameteredFirebaseEvent(std::string_view eventName, const std::vector<ParameterData>& parameters);

    /// A count of main levels in a form that sorts as text: "tp_00007".
    static std::string TotalPlayedLevelData();
    static std::string TotalPlayedLevelData(int count);
};

}  // namespace quorvex::services

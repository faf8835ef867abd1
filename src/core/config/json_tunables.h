#pragma once

// The records behind the tunables that hold JSON. Each `Parse` keeps the default of a member that the text lacks,
// ignores members that it does not know, and throws for a text that it cannot read.

#include <string>
#include <string_view>
#include <vector>

namespace quorvex::core {

/// Gem prices of one and of three boosters: the hammer, the second chance and the lucky spin.
struct BoosterValues {
    int HAMMER_BOOSTER_1x_COST = 25, HAMMER_BOOSTER_3x_COST = 50;
    int SC_BOOSTER_1x_COST = 25, SC_BOOSTER_3x_COST = 50;
    int LS_BOOSTER_1x_COST = 50, LS_BOOSTER_3x_COST = 100;

    static BoosterValues Parse(std::string_view json);
    std::string ToJson() const;
};

/// The maker's profiles, as links into each network's app and as web pages, and the link that players share.
struct SocialMediaUrls {
    std::string twitter_intent = "twitter://user?screen_name=quorvex";
    std::string facebook_intent = "fb://page/quorvex";
    std::string tiktok_intent = "tiktok://user/quorvex";
    std::string instagram_intent = "instagram://user?username=quorvex";
    std::string twitter_web_url = "https://quorvex.example/twitter";
    std::string facebook_web_url = "https://quorvex.example/facebook";
    std::string tiktok_web_url = "https://quorvex.example/tiktok";
    std::string instagram_web_url = "https://quorvex.example/instagram";
    std::string smart_url = "https://quorvex.example/get";

    static SocialMediaUrls Parse(std::string_view json);
    std::string ToJson() const;
};

/// Where a lost level drops the streak to.
struct StreakFallbacks {
    struct Step {
        int upTo, fallback;
    };

    std::vector<Step> steps = {{10, 1},  {20, 10}, {30, 20}, {40, 30}, {50, 40},
                               {60, 50}, {70, 60}, {80, 70}, {90, 80}, {100, 90}};

    /// The text replaces all the steps.
    static StreakFallbacks Parse(std::string_view json);
    std::string ToJson() const;

    /// The fallback of the first step that reaches the point, or 1 when none does.
    int After(int streakPoint) const;
};

}  // namespace quorvex::core

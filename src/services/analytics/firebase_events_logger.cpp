/*
 * Turns game events into named analytics events whose parameters are all text, and hands them to
 * the platform's analytics service. The logging methods build a parameter list from the small
 * helpers in the unnamed namespace, and each ends in LogParameteredFirebaseEvent, where the
 * service is called and its standard exceptions are swallowed. Level events take a language suffix
 * on the event name, and so do their difficulty and reaction parameters. That suffix lives in a
 * slot shared by the whole run, so a later change of language does not split a run's events over
 * two sets of names.
 */
#include "services/analytics/firebase_events_logger.h"

#include "core/localization/localization_manager.h"
#include "engine/engine.h"
#include "flow/levels/level_loader.h"
#include "platform/reporting/analytics.h"

namespace quorvex::services {
namespace {

using Parameter = FirebaseEventsLogger::ParameterData;

/// Fixed by the first event, so that all of a run is reported under one set of names.
struct RunLanguage {
    // Both values are string literals, so the view stays valid for as long as the slot does.
    std::string_view suffix =
        core::LocalizationManager::CurrentLanguage() == core::TarvelLocalizationLanguages::Turkish ? "_tr" : "";
};

// In a run that began in Turkish, "difficulty" becomes "difficulty_tr"; in any other language the
// name stays as it is. The first call may be what creates the slot, and so what fixes the
// language.
std::string Localized(std::string_view name) {
    return std::string(name).append(Slot<RunLanguage>().suffix);
}

// Formatting through fmt lets ints, 64-bit scores and string views share one helper: a duration of
// 42 is sent as "42".
Parameter Value(std::string name, const auto& value) {
    return {std::move(name), fmt::to_string(value)};
}

// Booleans go out as "1" and "0", not as "true" and "false", so anything that reads these events
// has to compare with digits.
Parameter Flag(std::string name, bool on) {
    return {std::move(name), on ? "1" : "0"};
}

Parameter Level(std::string_view levelID) {
    return Value("level_ID", levelID);
}

Parameter Difficulty(int tier) {
    return Value(Localized("difficulty"), tier);
}

// The default argument is evaluated anew at each call, so the count is the one that holds when the
// event is logged. A caller that has its own count passes it instead.
Parameter TotalPlayed(int count = flow::LevelLoader::TotalMainLevelsPlayed()) {
    return {"total_level_played", FirebaseEventsLogger::TotalPlayedLevelData(count)};
}

/// How the end of a main level and of a bonus level both begin.
std::vector<Parameter> Outcome(bool isWin, Parameter totalPlayed, std::string_view levelID, int duration) {
    // The two win flags are complements, so exactly one of them is "1" in each event.
    return {Flag("win_condition_true", isWin), Flag("win_condition_false", !isWin), std::move(totalPlayed),
            Level(levelID), Value("duration_in_seconds", duration)};
}

// Spreads one reaction over three flags, of which exactly one is "1" for the values 1, 0 and -1. A
// dislike, -1, gives like "0", none_like "0" and dislike "1"; a number outside that range would
// leave all three at "0".
void AddReaction(std::vector<Parameter>& parameters, int like) {
    parameters.push_back(Flag(Localized("like"), like == 1));
    parameters.push_back(Flag(Localized("none_like"), like == 0));
    parameters.push_back(Flag(Localized("dislike"), like == -1));
}

// The booster is told by the event's name alone; no parameter repeats it. These names take no
// language suffix.
std::string_view EventOf(core::Booster::BoosterType type) {
    switch (type) {
        case core::Booster::BoosterType::Hint: return "c_boosteruse_crush";
        case core::Booster::BoosterType::Time: return "c_boosteruse_secondchance";
        case core::Booster::BoosterType::FreeGuess: return "c_boosteruse_luckyspin";
    }
    // Reached only by a value that matches none of the cases above.
    return {};
}

}  // namespace

void FirebaseEventsLogger::LogStartMainLevelFirebaseEvent(std::string_view levelID, int difficultyTier) {
    LogParameteredFirebaseEvent(Localized("c_start_level"),
                                {TotalPlayed(), Level(levelID), Difficulty(difficultyTier)});
}

void FirebaseEventsLogger::LogStartBonusFirebaseEvent(std::string_view levelID) {
    LogParameteredFirebaseEvent(Localized("c_start_bonus_level"), {TotalPlayed(), Level(levelID)});
}

// The caller supplies the count of levels played, while the bonus version reads the current one
// from the level loader.
void FirebaseEventsLogger::LogCompleteMainLevelFirebaseEvent(bool isWin, int totalPlayed, std::string_view levelID,
                                                             int duration, std::int64_t score, int like,
                                                             int difficultyTier) {
    auto parameters = Outcome(isWin, TotalPlayed(totalPlayed), levelID, duration);
    // The score is 64 bits wide and is formatted directly, so it is never narrowed on the way to
    // text.
    parameters.push_back(Value("score", score));
    AddReaction(parameters, like);
    parameters.push_back(Difficulty(difficultyTier));
    LogParameteredFirebaseEvent(Localized("c_complete_level"), parameters);
}

void FirebaseEventsLogger::LogCompleteBonusFirebaseEvent(bool isWin, std::string_view levelID, int duration, int like) {
    auto parameters = Outcome(isWin, TotalPlayed(), levelID, duration);
    AddReaction(parameters, like);
    LogParameteredFirebaseEvent(Localized("c_complete_bonus_level"), parameters);
}

void FirebaseEventsLogger::LogQuitMainLevelFirebaseEvent(std::string_view levelID, int difficultyTier) {
    LogParameteredFirebaseEvent(Localized("c_quit_main_level"),
                                {TotalPlayed(), Level(levelID), Difficulty(difficultyTier)});
}

void FirebaseEventsLogger::LogQuitBonusLevelFirebaseEvent(std::string_view levelID) {
    LogParameteredFirebaseEvent(Localized("c_quit_bonus_level"), {TotalPlayed(), Level(levelID)});
}

void FirebaseEventsLogger::LogSkipBonusFirebaseEvent() {
    LogParameteredFirebaseEvent(Localized("c_skip_bonus_level"), {TotalPlayed()});
}

void FirebaseEventsLogger::LogBoosterUsage(core::Booster::BoosterType type, std::string_view levelID) {
    LogParameteredFirebaseEvent(EventOf(type), {Level(levelID), TotalPlayed()});
}

void FirebaseEventsLogger::LogInterstitialAdWatchedFirebaseEvent(InterstitialAdType placement,
                                                                 std::string_view levelID) {
    LogParameteredFirebaseEvent("c_ad_interstitial", {Value("interstitial_type", NameOf(placement)), Level(levelID)});
}

void FirebaseEventsLogger::LogRewardedAdWatchedFirebaseEvent(RewardedAdType placement, std::string_view levelID) {
    LogParameteredFirebaseEvent("c_ad_rewarded",
                                {Value("rewarded_type", NameOf(placement)), Level(levelID), TotalPlayed()});
}

void FirebaseEventsLogger::LogSocialMediaClickedFirebaseEvent(std::string_view socialMediaType) {
    LogParameteredFirebaseEvent("c_click", {Value("social_media_type", socialMediaType), TotalPlayed()});
}

void FirebaseEventsLogger::LogRateUsCompletedFirebaseEvent(int score) {
    LogParameteredFirebaseEvent("c_rate", {Value("rate", score), TotalPlayed()});
}

void FirebaseEventsLogger::LogNotificationClickedFirebaseEvent(std::string_view channel) {
    LogParameteredFirebaseEvent("c_click_notification", {Value("notification_channel", channel)});
}

// The name is sent as given, without a suffix, and with an empty parameter list.
void FirebaseEventsLogger::LogFirebaseEvent(std::string_view eventName) {
    LogParameteredFirebaseEvent(eventName, {});
}

void FirebaseEventsLogger::LogParameteredFirebaseEvent(std::string_view eventName,
                                                       const std::vector<ParameterData>& parameters) {
    // The try block covers the slot, the conversion and the service call. The event's name and
    // parameters are built by the caller before it is entered.
    try {
        Slot<RunLanguage>();  // An event whose names are the same in every language fixes it too.
        std::vector<platform::AnalyticsParameter> texts;
        texts.reserve(parameters.size());
        // Keeps the caller's order and sends each pair as it is, duplicates included.
        for (const auto& [name, value] : parameters) texts.push_back({name, value});
        Service<platform::Analytics>().LogEvent(eventName, texts);
    } catch (const std::exception&) {
        // A lost statistic is not worth the player's attention.
    }
}

// Goes through the TotalPlayed helper so that the current count is read in one place, its default
// argument.
std::string FirebaseEventsLogger::TotalPlayedLevelData() {
    return TotalPlayed().value;
}

std::string FirebaseEventsLogger::TotalPlayedLevelData(int count) {
    // Pads with zeros to at least five digits, so 7 gives "tp_00007" and 123456 gives "tp_123456".
    // Text order therefore matches numeric order up to 99999.
    return fmt::format("tp_{:05}", count);
}

}  // namespace quorvex::services

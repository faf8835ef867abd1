/*
 * Starts the attribution service, forwards the install's source to analytics and reports level
 * milestones. The source comes from the service's current record at start or from its change
 * callback; both go through `LogAttribution`, which stores the network's name and waits until
 * analytics is ready. A stored mark, written after both analytics events went out, keeps later
 * starts from sending the same record again. Milestones take a separate path, from the table of
 * tokens straight to the attribution service.
 */
#include "services/analytics/adjust_controller.h"

#include "core/player/player_data.h"
#include "platform/reporting/analytics.h"
#include "services/analytics/when_analytics_ready.h"

namespace quorvex::services {
namespace {

constexpr std::string_view kLogName = "AdjustController";
constexpr std::string_view kLoggedKey = "AttributionLogged";
constexpr std::string_view kNetworkKey = "AttributionNetwork";

struct AdjustEventToken {
    int levels;
    std::string_view name, token;
};

// Searched for an exact level count, and the first match wins, so the counts must stay unique.
constexpr std::array<AdjustEventToken, 11> Tokens{{
    {10, "c_0010_game_completed", "k3tm7v"},
    {20, "c_0020_game_completed", "g6ezr0"},
    {35, "c_0035_game_completed", "pdl71e"},
    {50, "c_0050_game_completed", "nkq5ix"},
    {75, "c_0075_game_completed", "rgu3ny"},
    {100, "c_0100_game_completed", "58kvmw"},
    {150, "c_0150_game_completed", "ojvwa6"},
    {200, "c_0200_game_completed", "w3cy8h"},
    {250, "c_0250_game_completed", "xe4rbu"},
    {500, "c_0500_game_completed", "7hatfo"},
    {750, "c_0750_game_completed", "hu2bdk"},
}};

// Makes the name fit to be part of an event name: "Some Network Installs" first becomes "Some
// Network " and then "SomeNetwork". The match is case-sensitive.
std::string CleanNetworkName(std::string name) {
    constexpr std::string_view kNoise = "Installs";
    for (auto at = name.find(kNoise); at != std::string::npos; at = name.find(kNoise, at)) {
        name.erase(at, kNoise.size());
    }
    std::erase(name, ' ');
    return name;
}

// Turns the amount into a whole number: 1.25 becomes 1250, and a missing amount becomes 0. Digits
// beyond the third decimal are cut off, not rounded. At the bound the result is 1e18, which still
// fits 64 bits.
std::int64_t CostInThousandths(std::optional<double> amount) {
    constexpr double kLargest = 1e15;  // Keeps the conversion defined.
    return static_cast<std::int64_t>(std::clamp(amount.value_or(0), -kLargest, kLargest) * 1000);
}

// Turns an exception into a false result, so that a failed send is logged and the caller can react
// without unwinding.
bool Send(std::string_view event, const std::vector<platform::AnalyticsParameter>& parameters) {
    try {
        Service<platform::Analytics>().LogEvent(event, parameters);
        return true;
    } catch (const std::exception& error) {
        LogError("{} --> {}", kLogName, error.what());
        return false;
    }
}

void SendAttribution(const std::string& network, const platform::AttributionRecord& record) {
    const std::vector<platform::AnalyticsParameter> details{
        {"trackerToken", record.trackerToken}, {"trackerName", record.trackerName},
        {"network", record.network},           {"campaign", record.campaign},
        {"adgroup", record.adgroup},           {"creative", record.creative},
        {"clickLabel", record.clickLabel},     {"adid", record.adid},
        {"costType", record.costType},         {"costAmount", CostInThousandths(record.costAmount)},
        {"costCurrency", record.costCurrency}, {"fbInstallReferrer", record.fbInstallReferrer},
    };
    // The second event goes out only if the first succeeded, and the mark is written only after
    // both. After a failure it stays unset, so the next start tries again.
    if (Send("c_adj_" + network, {}) && Send("c_adjust_attribution", details)) App().preferences.SetInt(kLoggedKey, 1);
}

void SendReport(std::string_view event, const platform::TrackingReport& report) {
    Send(event, {{"Adid", report.adid}, {"Message", report.message}, {"EventToken", report.eventToken}});
}

}  // namespace

void AdjustController::OnStart() {
    auto& service = Service<platform::Attribution>();
    service.Start({
        .appToken = setup.appToken,
        .environment = setup.adjustEnvironment,
        .allowSuppressedLogging = true,
        .logsInfo = true,
        .sendInBackground = true,
        .trackPreinstalls = true,
        .openDeferredLinks = true,
        .attributionChanged = LogAttribution,
        .eventSucceeded = std::bind_front(SendReport, "c_adjust_event_success"),
        .eventFailed = std::bind_front(SendReport, "c_adjust_event_failure"),
    });
    // The callback covers changes from now on; this covers a record the service already holds. The
    // mark is checked here alone, so a reported change is sent even if an earlier record was
    // logged.
    if (!AttributionLogged()) LogAttribution(service.Current());
}

bool AdjustController::AttributionLogged() {
    return App().preferences.GetInt(kLoggedKey) == 1;
}

void AdjustController::LogAttribution(const std::optional<platform::AttributionRecord>& attribution) {
    // Without a network name there is nothing to build the event name from, so such a record is
    // ignored and no mark is set.
    if (!attribution || attribution->network.empty()) return;
    const std::string network = CleanNetworkName(attribution->network);
    App().preferences.SetString(kNetworkKey, network);
    // `bind_front` keeps its own copies of the name and the record, so they outlive this call if
    // analytics is ready only later.
    WhenAnalyticsReady(std::bind_front(SendAttribution, network, *attribution));
}

void AdjustController::TrackLevelCompleteAdjustEvent(int totalLevel, float totalDurationOfCompletedLevels,
                                                     float durationRequiredPerLevel) {
    const auto milestone = std::ranges::find(Tokens, totalLevel, &AdjustEventToken::levels);
    if (milestone == Tokens.end()) return;
    // Guards against levels finished too fast: at level 20 with 30 seconds required per level, 600
    // seconds must have been played. Exactly 600 is enough. A milestone missed here is not made up
    // at the next level, whose count no longer matches.
    if (static_cast<float>(totalLevel) * durationRequiredPerLevel > totalDurationOfCompletedLevels) return;
    TrackAdjustEvent(std::string(milestone->token));
    LogWarning("{} ===> Sending adjust level event: {}", kLogName, milestone->name);
}

void AdjustController::TrackAdjustEvent(std::string token) {
    // Play Pass players send no events through here, milestones included.
    if (core::PlayerData::EncryptedDataContainerInstance().IsPlayPass()) return;
    Service<platform::Attribution>().TrackEvent(std::move(token));
}

}  // namespace quorvex::services

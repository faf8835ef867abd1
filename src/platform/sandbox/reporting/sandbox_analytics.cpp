/*
 * Each call reads its settings afresh, turns the event into a JSON object and appends it to a log
 * file that is opened and closed within the call. A configured failure and a failed write both
 * reach the caller as exceptions.
 */
#include "platform/sandbox/reporting/sandbox_analytics.h"

#include <fstream>
#include <stdexcept>

#include "engine/engine.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {

void SandboxAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    using Json = nlohmann::ordered_json;
    if (SandboxSettings("analytics").Get("fails", false))
        throw std::runtime_error("The analytics stand-in is set to fail");

    Json event{{"name", name}, {"params", Json::object()}};
    for (const auto& parameter : parameters) {
        // Parameters that share a name share one member, so the last value wins.
        std::visit([&](const auto& value) { event["params"][parameter.name] = value; }, parameter.value);
    }

    const auto path = App().dataFolder.Path() / "analytics.jsonl";
    std::ofstream file(path, std::ios::app);
    // Invalid UTF-8 is replaced rather than thrown on. The flush brings a write error out before
    // the stream is tested.
    file << event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n' << std::flush;
    if (!file) throw std::runtime_error(path.string() + " cannot be written");
}

}  // namespace quorvex::platform

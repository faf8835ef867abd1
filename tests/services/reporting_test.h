/*
 * Gives tests a relaunched app with sandboxed analytics and remote config, and reads what was
 * reported back from analytics.jsonl in the test folder. The relaunch comes first, then the
 * services, then StartAnalytics, and TakeEvents drains the file after that.
 */
#pragma once

#include <sstream>

#include "core/config/firebase_controller.h"
#include "platform/sandbox/reporting/sandbox_analytics.h"
#include "platform/sandbox/sandbox_remote_config.h"
#include "support/sandbox_test.h"

namespace quorvex::test {

/// For services that report to analytics.
class ReportingTest : public SandboxTest {
protected:
    void RelaunchWithAnalytics() {
        Relaunch();
        Provide<platform::Analytics>(std::make_shared<platform::SandboxAnalytics>());
        Provide<platform::RemoteConfig>(std::make_shared<platform::SandboxRemoteConfig>());
    }

    void StartAnalytics() {
        core::FirebaseController::Init();
        RunFor(1);
    }

    /// The events since the last call, each as "name parameter=value ...".
    std::vector<std::string> TakeEvents() const {
        std::vector<std::string> events;
        std::istringstream lines(folder.Read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const auto event = nlohmann::ordered_json::parse(line);
            std::string& text = events.emplace_back(event.at("name"));
            // dump() writes the value as JSON, so a string keeps its quotes: mode="easy", but
            // level=3. ordered_json keeps the parameters in the order of the file.
            for (const auto& item : event.at("params").items()) text += " " + item.key() + "=" + item.value().dump();
        }
        std::filesystem::remove(folder / "analytics.jsonl");
        return events;
    }
};

}  // namespace quorvex::test

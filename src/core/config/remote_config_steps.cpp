/*
 * Turns the remote configuration service's callback-style calls into awaitable steps, by handing
 * the service a promise and suspending until it is settled. A fetch outcome goes on to be applied,
 * and a completed one alone changes the game's values. The steps keep no state: the report asks
 * the service itself about its last fetch.
 */
#include "core/config/remote_config_steps.h"

#include "core/config/firebase_remote_config_values.h"
#include "core/time/stored_date.h"

namespace quorvex::core::remote_config {

using namespace platform;

Task<DependencyStatus> CheckDependencies(LogLevel serviceLogLevel) {
    // Started but not awaited, so the check goes on without waiting for the cached values. The
    // load hangs on the application's lifetime, not on this task.
    StartTask(App().lifetime, FirebaseRemoteConfigValues::LoadCachedRemoteConfigVariablesCor());
    Service<RemoteConfig>().SetLogLevel(serviceLogLevel);

    const Promise<DependencyStatus> answer;
    Service<RemoteConfig>().CheckAndFixDependencies(answer);
    const DependencyStatus status = co_await answer;
    if (status != DependencyStatus::Available) {
        LogError("Could not resolve all Firebase dependencies: {}", NameOf(status));
    }
    co_return status;
}

Task<FetchOutcome> Fetch() {
    const Promise<FetchOutcome> answer;
    Service<RemoteConfig>().Fetch(0s, answer);
    co_return co_await answer;
}

void ApplyFetch(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Cancelled: return LogInfo("Fetch canceled.");
        case FetchOutcome::Faulted: return LogInfo("Fetch encountered an error.");
        case FetchOutcome::Completed:
            LogInfo("Fetch completed successfully!");
            // Fetched values become current through activation, so updating the variables first
            // would copy the earlier ones.
            Service<RemoteConfig>().Activate();
            FirebaseRemoteConfigValues::UpdateRemoteConfigVariables();
    }
}

bool ReportLastFetch() {
    const FetchInfo info = Service<RemoteConfig>().Info();
    if (info.status == LastFetchStatus::Success) {
        LogInfo("Remote data loaded and ready, last fetch time: {}", FormatStoredDate(info.fetchTime));
    } else if (info.status == LastFetchStatus::Pending) {
        LogInfo("Latest Fetch call still pending.");
    } else if (info.failureReason == FetchFailureReason::Throttled) {
        LogInfo("Fetch throttled until {}", FormatStoredDate(info.throttledEndTime));
    } else if (info.failureReason == FetchFailureReason::Error) {
        LogInfo("Fetch failed for unknown reason");
    }
    return info.status == LastFetchStatus::Success;
}

void AnnounceUpdate(const Event<>& onRemoteConfigValuesUpdated) {
    onRemoteConfigValuesUpdated.Raise();
    LogInfo("FirebaseController.OnRemoteConfigValuesUpdated");
}

}  // namespace quorvex::core::remote_config

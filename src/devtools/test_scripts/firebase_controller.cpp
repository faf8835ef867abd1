/*
 * Starts the remote configuration: it checks the dependencies, announces itself as initialized,
 * and fetches only if the service is available. A finished fetch is applied and reported, and then
 * the update is announced.
 */
#include "devtools/test_scripts/firebase_controller.h"

#include "core/config/remote_config_steps.h"

namespace quorvex::devtools {
namespace {

namespace remote_config = core::remote_config;

struct Events {
    Event<> initialized, valuesUpdated;
};

Task<> FetchAndActivate() {
    if (co_await remote_config::Fetch() == platform::FetchOutcome::Completed)
        Service<platform::RemoteConfig>().Activate();
}

}  // namespace

void FirebaseController::OnStart() {
    StartTask(StartService());
    GetNode().KeepAcrossScenes();
}

Task<> FirebaseController::StartService() {
    const auto dependencyStatus = co_await remote_config::CheckDependencies(LogLevel::Info);
    initialized = true;
    // The flag is set first, so a listener that asks Initialized() during the event already gets
    // true.
    OnInitialized().Raise();
    LogInfo("FirebaseController.OnInitialized");
    if (dependencyStatus == platform::DependencyStatus::Available) co_await FetchDataAsync();
}

Task<> FirebaseController::FetchDataAsync() {
    FetchComplete(co_await remote_config::Fetch());
}

void FirebaseController::FetchComplete(platform::FetchOutcome outcome) {
    remote_config::ApplyFetch(outcome);
    // The further fetch runs as a task of its own, so the announcement below does not wait for its
    // activation.
    if (remote_config::ReportLastFetch()) StartTask(FetchAndActivate());
    remote_config::AnnounceUpdate(OnRemoteConfigValuesUpdated());
}

Event<>& FirebaseController::OnInitialized() {
    // The events live in a slot outside the component, so others can subscribe before one exists.
    return Slot<Events>().initialized;
}

Event<>& FirebaseController::OnRemoteConfigValuesUpdated() {
    return Slot<Events>().valuesUpdated;
}

}  // namespace quorvex::devtools

/*
 * Runs the start of the service and each fetch as tasks tied to the application's lifetime, so
 * neither depends on a scene staying loaded. Init checks the dependencies, begins a fetch and
 * raises the two readiness events. The events and the flag share one State, found through `Slot`.
 */
#include "core/config/firebase_controller.h"

#include "core/config/remote_config_steps.h"

namespace quorvex::core {
namespace {

struct State {
    bool isInitialized = false;
    Event<> pushMessagingAvailable, initialized, valuesUpdated;
};

Task<> StartService() {
    const auto dependencyStatus = co_await remote_config::CheckDependencies(LogLevel::Error);
    // An unavailable service ends the start without an event. The flag keeps its value, so an
    // earlier success still counts.
    if (dependencyStatus != platform::DependencyStatus::Available) co_return;
    FirebaseController::FetchDataAsync();
    FirebaseController::OnPushMessagingAvailable().Raise();
    FirebaseController::OnFirebsaeInitialized().Raise();
    // Set after the events, so a listener that asks IsInitialized during the first start still
    // gets false.
    Slot<State>().isInitialized = true;
}

void FetchComplete(platform::FetchOutcome outcome) {
    remote_config::ApplyFetch(outcome);
    // Activation depends on the report of the last fetch, while the announcement below is made
    // either way.
    if (remote_config::ReportLastFetch()) Service<platform::RemoteConfig>().Activate();
    remote_config::AnnounceUpdate(FirebaseController::OnRemoteConfigValuesUpdated());
}

Task<> FetchData() {
    LogInfo("Fetching data...");
    FetchComplete(co_await remote_config::Fetch());
}

}  // namespace

void FirebaseController::Init() {
    LogWarning("FirebaseController ==> INITALIZING FIREBASE");
    StartTask(App().lifetime, StartService());
}

TaskHandle FirebaseController::FetchDataAsync() {
    return StartTask(App().lifetime, FetchData());
}

bool FirebaseController::IsInitialized() {
    return Slot<State>().isInitialized;
}

Event<>& FirebaseController::OnPushMessagingAvailable() {
    return Slot<State>().pushMessagingAvailable;
}

Event<>& FirebaseController::OnFirebsaeInitialized() {
    return Slot<State>().initialized;
}

Event<>& FirebaseController::OnRemoteConfigValuesUpdated() {
    return Slot<State>().valuesUpdated;
}

}  // namespace quorvex::core

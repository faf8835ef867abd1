#pragma once

#include "engine/engine.h"
#include "platform/remote_config.h"

/// The steps that a start-up of the remote configuration is made of.
namespace quorvex::core::remote_config {

/// Starts warming the cached values, then asks whether the service can be used. A no is logged.
Task<platform::DependencyStatus> CheckDependencies(LogLevel serviceLogLevel);

/// Goes to the server, whatever the service has cached.
Task<platform::FetchOutcome> Fetch();

/// Logs the outcome. When the fetch completed, its values are activated and reach Constants.
void ApplyFetch(platform::FetchOutcome outcome);

/// Logs how the service's last fetch went, and says whether it succeeded.
bool ReportLastFetch();

/// Raises a controller's event for the end of a fetch, whatever its outcome.
void AnnounceUpdate(const Event<>& onRemoteConfigValuesUpdated);

}  // namespace quorvex::core::remote_config

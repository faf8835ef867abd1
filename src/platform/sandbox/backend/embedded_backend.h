#pragma once

#include <filesystem>
#include <memory>

#include "platform/backend/in_process_transport.h"
#include "platform/sandbox/backend/backend_settings.h"

namespace quorvex::platform {

/// The stand-in backend as the game embeds it. The game must start whatever the state of the backend's file: a damaged
/// one is set aside for a fresh one, and one that is out of reach gives a backend that never answers.
HttpHandler OpenEmbeddedBackend(const std::filesystem::path& dataDir, const BackendSettings& settings,
                                const BackendCalendar& calendar);

/// The way to that backend on the running application's data folder and calendar. The first request opens it, so that
/// the game's first frame does not wait for a database.
std::shared_ptr<InProcessTransport> MakeEmbeddedTransport(HttpTransport::Reachability reachability,
                                                          const BackendSettings& settings);

}  // namespace quorvex::platform

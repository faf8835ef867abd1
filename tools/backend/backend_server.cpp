/*
 * Joins a SandboxBackend to an HttpServer, with the system clock in whole seconds as the default
 * calendar.
 */
#include "backend/backend_server.h"

namespace quorvex::backend {
namespace {

std::chrono::sys_seconds SystemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace

// The backend is declared before the server, so it is ready before the first request and outlives
// the last.
BackendServer::BackendServer(const Options& options)
    : backend(options.dataDir, options.settings, options.calendar ? options.calendar : SystemTime),
      server(options.address, platform::SandboxBackend::kMaxBodyBytes,
             [this](const platform::HttpRequest& request) { return backend.Handle(request); }) {}

}  // namespace quorvex::backend

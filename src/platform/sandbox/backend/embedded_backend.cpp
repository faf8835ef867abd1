/*
 * Opens the backend inside the game's process and wraps it as a handler for requests. Damage to
 * the database file is repaired by starting a new file, and any other standard exception while
 * opening becomes a handler that answers with an error. The transport delays all of this until its
 * first request.
 */
#include "platform/sandbox/backend/embedded_backend.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "platform/sandbox/backend/backend_database.h"
#include "platform/sandbox/backend/sandbox_backend.h"

namespace quorvex::platform {
namespace {

// Only damage leads to a replacement. Other database errors are rethrown, so a file that merely
// cannot be opened now is not moved away, and OpenEmbeddedBackend turns them into its fallback.
std::shared_ptr<SandboxBackend> OpenOrReplace(const std::filesystem::path& dataDir, const BackendSettings& settings,
                                              const BackendCalendar& calendar) {
    try {
        return std::make_shared<SandboxBackend>(dataDir, settings, calendar);
    } catch (const engine::SqliteError& error) {
        if (error.cause != engine::SqliteError::Cause::Damaged) throw;
    }
    const auto file = dataDir / kBackendFileName;
    const auto aside = std::filesystem::path(file).concat(".damaged");
    // Replaces the file set aside by an earlier repair, so only the latest damaged one is kept.
    std::filesystem::rename(file, aside);
    engine::LogError("The backend's file is damaged. It is kept as {}, and a new one is begun.", aside.string());
    return std::make_shared<SandboxBackend>(dataDir, settings, calendar);
}

}  // namespace

HttpHandler OpenEmbeddedBackend(const std::filesystem::path& dataDir, const BackendSettings& settings,
                                const BackendCalendar& calendar) {
    try {
        const auto backend = OpenOrReplace(dataDir, settings, calendar);
        // The handler shares ownership of the backend, which lives as long as a copy of the
        // handler does.
        return [backend](const HttpRequest& request) { return backend->Handle(request); };
    } catch (const std::exception& error) {
        engine::LogError("The embedded backend cannot start: {}", error.what());
        return [](const HttpRequest&) { return HttpResponse{.error = "The embedded backend is not running"}; };
    }
}

std::shared_ptr<InProcessTransport> MakeEmbeddedTransport(HttpTransport::Reachability reachability,
                                                          const BackendSettings& settings) {
    const auto calendar = [] { return std::chrono::floor<std::chrono::seconds>(engine::App().clock.UtcNow()); };
    // The settings are captured by copy because the caller's reference may be gone by the first
    // request. The fallback handler is kept too, so a failed opening is not tried again.
    auto openOnFirstUse = [settings, calendar, backend = HttpHandler()](const HttpRequest& request) mutable {
        if (!backend) backend = OpenEmbeddedBackend(engine::App().dataFolder.Path(), settings, calendar);
        return backend(request);
    };
    return std::make_shared<InProcessTransport>(std::move(reachability), std::move(openOnFirstUse));
}

}  // namespace quorvex::platform

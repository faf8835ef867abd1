#pragma once

#include <filesystem>
#include <string>

#include "backend/http_server.h"
#include "platform/sandbox/backend/sandbox_backend.h"

namespace quorvex::backend {

/// The stand-in backend behind a real port, so that several devices share a league. It serves for as long as it lives.
class BackendServer {
public:
    struct Options {
        std::filesystem::path dataDir;
        HttpServer::Address address;
        platform::BackendSettings settings;
        /// The system's clock when empty. It is called on the server's threads.
        platform::BackendCalendar calendar;
    };

    /// Throws when the database cannot be opened or the port cannot be had.
    explicit BackendServer(const Options& options);

    int Port() const { return server.Port(); }
    const std::string& Url() const { return server.Url(); }

    /// For making a request without the network.
    platform::SandboxBackend& Backend() { return backend; }

private:
    platform::SandboxBackend backend;
    HttpServer server;
};

}  // namespace quorvex::backend

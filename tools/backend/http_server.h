#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/backend/http.h"

namespace httplib {
class Server;
}

namespace quorvex::backend {

/// Serves a handler over HTTP on threads of its own, from construction to destruction.
class HttpServer {
public:
    struct Address {
        std::string host = "127.0.0.1";
        /// 0 takes any free port.
        int port = 0;
    };

    /// Throws when it cannot listen there. A body over the limit reaches the handler cut to one byte more than that.
    HttpServer(const Address& address, size_t maxBodyBytes, platform::HttpHandler handler);
    /// Lets the requests in hand finish.
    ~HttpServer();

    int Port() const { return port; }
    const std::string& Url() const { return url; }

private:
    std::unique_ptr<httplib::Server> server;
    int port = 0;
    std::string url;
    std::future<void> listening;
};

}  // namespace quorvex::backend

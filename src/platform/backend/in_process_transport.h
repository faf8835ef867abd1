#pragma once

#include <utility>

#include "platform/backend/http_transport.h"

namespace quorvex::platform {

/// Hands each request to a function of this process, whatever host it names: the embedded backend, or a test's script.
class InProcessTransport final : public HttpTransport {
public:
    InProcessTransport(Reachability reachability, HttpHandler server)
        : HttpTransport(std::move(reachability)), handler(std::move(server)) {}

private:
    void Start(HttpRequest request, engine::Promise<HttpResponse> reply) override { reply.Resolve(handler(request)); }

    HttpHandler handler;
};

}  // namespace quorvex::platform

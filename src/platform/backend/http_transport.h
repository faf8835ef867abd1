#pragma once

#include <functional>

#include "engine/async/promise.h"
#include "engine/async/task.h"
#include "platform/backend/http.h"

namespace quorvex::platform {

/// How the game reaches a server. No frame waits for it: a reply, or the news that none came, arrives on a later one.
class HttpTransport {
public:
    /// Whether the device is online.
    using Reachability = std::function<bool()>;

    explicit HttpTransport(Reachability reachability) : isOnline(std::move(reachability)) {}
    virtual ~HttpTransport() = default;

    /// While the device is offline nothing is sent and there is no answer. The task may outlive the transport.
    engine::Task<HttpResponse> Send(HttpRequest request);

private:
    /// Resolves the promise now or later, on any thread.
    virtual void Start(HttpRequest request, engine::Promise<HttpResponse> reply) = 0;

    Reachability isOnline;
};

}  // namespace quorvex::platform

/*
 * Passes a request to Start, or answers it here while the device is offline, through the same
 * promise either way.
 */
#include "platform/backend/http_transport.h"

#include "engine/async/waits.h"

namespace quorvex::platform {

engine::Task<HttpResponse> HttpTransport::Send(HttpRequest request) {
    const engine::Promise<HttpResponse> reply;
    if (isOnline()) {
        Start(std::move(request), reply);
    } else {
        reply.Resolve({.error = "The device is offline"});
    }
    // No member is used from here on, so the transport may already be gone.
    co_await engine::NextFrame();
    co_return co_await reply;
}

}  // namespace quorvex::platform

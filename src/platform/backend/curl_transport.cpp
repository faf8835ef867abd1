#include "platform/backend/curl_transport.h"

#include "engine/application.h"

namespace quorvex::platform {

void CurlTransport::Start(HttpRequest request, engine::Promise<HttpResponse> reply) {
    // The ticket ends with the callback, and keeps a virtual clock from running ahead of the request.
    worker.Send(std::move(request), [reply, ticket = engine::App().externalWork.Begin()](HttpResponse response) {
        reply.Resolve(std::move(response));
    });
}

}  // namespace quorvex::platform

#pragma once

#include "platform/backend/curl_worker.h"
#include "platform/backend/http_transport.h"

namespace quorvex::platform {

/// The real network, for the backend and for plain downloads alike.
class CurlTransport final : public HttpTransport {
public:
    using HttpTransport::HttpTransport;

private:
    void Start(HttpRequest request, engine::Promise<HttpResponse> reply) override;

    CurlWorker worker;
};

}  // namespace quorvex::platform

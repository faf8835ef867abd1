#pragma once

#include <functional>
#include <memory>

#include "platform/backend/http.h"

namespace quorvex::platform {

/// Carries HTTP requests out side by side on a thread of its own, with time-outs, certificate checks and a bound on
/// the reply. Destruction does not wait for the network: what is still open is answered with an error.
class CurlWorker {
public:
    using Callback = std::function<void(HttpResponse)>;

    CurlWorker();
    ~CurlWorker();

    /// `done` is called exactly once, on the worker's thread.
    void Send(HttpRequest request, Callback done);

private:
    class Loop;

    /// Made by the first request, so that a run that stays off the network never starts libcurl.
    std::unique_ptr<Loop> loop;
};

/// Waits for the reply, so it is for tools. The game uses an HttpTransport.
HttpResponse SendAndWait(HttpRequest request);

}  // namespace quorvex::platform

#pragma once

#include <memory>

#include "online/gateway/nakama_server_settings.h"
#include "platform/backend/http_transport.h"

namespace quorvex::online {

/// The server of this run, and the way to it.
struct ServerAccess {
    NakamaServerSettings settings;
    std::shared_ptr<platform::HttpTransport> transport;
    bool isKeyFromCommandLine = false;
};

}  // namespace quorvex::online

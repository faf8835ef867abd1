#pragma once

#include <string>

#include "platform/backend/backend_client.h"

namespace quorvex::devtools::purchase_sample {

/// Where one of the sample's servers is.
struct NakamaSettings {
    /// The server that data/purchase_sample_servers.json chooses: Development, Test or Production.
    static NakamaSettings Load();

    platform::BackendClient CreateClient() const;

    std::string scheme = "http";
    /// Empty for the server that the game itself would use in this run.
    std::string host = "127.0.0.1";
    int port = 7350;
    std::string serverKey = "basiccodex";
};

}  // namespace quorvex::devtools::purchase_sample

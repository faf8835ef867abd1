#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/base/event.h"

namespace quorvex::platform {

struct PushMessage {
    struct Notification {
        std::string title, body, channel;
    };

    std::optional<Notification> notification;
    std::string from, link;
    std::map<std::string, std::string> data;
};

/// Messages that the game's makers send to every device on a topic. Everything arrives on the main thread. A request
/// finishes whether or not it worked.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    virtual engine::Task<> Subscribe(std::string topic) = 0;
    virtual engine::Task<> Unsubscribe(std::string topic) = 0;
    virtual engine::Task<> RequestPermission() = 0;

    engine::Event<const PushMessage&> messageReceived;
    /// The token addresses this device: never log it.
    engine::Event<const std::string&> tokenReceived;
};

}  // namespace quorvex::platform

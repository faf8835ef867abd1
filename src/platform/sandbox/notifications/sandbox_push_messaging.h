#pragma once

#include <set>

#include "platform/notifications/push_messaging.h"

namespace quorvex::platform {

/// Joins and leaves topics on paper. Joining one brings a token, and the message of its settings if there is one.
/// Settings under "push": `fails`, `messageTitle`, `messageBody`, `messageChannel`, `messageLink`, `messageData`.
class SandboxPushMessaging final : public PushMessaging {
public:
    engine::Task<> Subscribe(std::string topic) override;
    engine::Task<> Unsubscribe(std::string topic) override;
    /// Asks nothing, because its messages are never shown.
    engine::Task<> RequestPermission() override;

    bool IsSubscribed(const std::string& topic) const { return topics.contains(topic); }

private:
    engine::Task<bool> ReachService() const;
    void DeliverMessage(const std::string& topic) const;

    std::set<std::string> topics;
};

}  // namespace quorvex::platform

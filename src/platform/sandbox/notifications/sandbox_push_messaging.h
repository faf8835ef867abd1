#pragma once

#include <set>

#include <nlohmann/json.hpp>

#include "platform/notifications/push_messaging.h"

namespace quorvex::platform {

/// Joins and leaves topics on paper. Joining one brings a token, and the message of its settings if there is one.
class SandboxPushMessaging final : public PushMessaging {
public:
    struct Settings {
        bool fails = false;
        std::string messageTitle, messageBody, messageChannel, messageLink;
        std::map<std::string, std::string> messageData;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Settings, fails, messageTitle, messageBody, messageChannel,
                                                    messageLink, messageData)
    };

    explicit SandboxPushMessaging(Settings chosen) : settings(std::move(chosen)) {}

    engine::Task<> Subscribe(std::string topic) override;
    engine::Task<> Unsubscribe(std::string topic) override;
    /// Asks nothing, because its messages are never shown.
    engine::Task<> RequestPermission() override;

    bool IsSubscribed(const std::string& topic) const { return topics.contains(topic); }

private:
    engine::Task<bool> ReachService() const;
    void DeliverMessage(const std::string& topic) const;

    Settings settings;
    std::set<std::string> topics;
};

}  // namespace quorvex::platform

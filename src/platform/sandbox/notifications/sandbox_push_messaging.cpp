#include "platform/sandbox/notifications/sandbox_push_messaging.h"

#include "platform/sandbox/sandbox_network.h"

namespace quorvex::platform {

Task<> SandboxPushMessaging::Subscribe(std::string topic) {
    if (!co_await ReachService() || !topics.insert(topic).second) co_return;
    LogInfo("Push stand-in: joined the topic {}", topic);
    tokenReceived.Raise("sandbox-push-token");
    DeliverMessage(topic);
}

Task<> SandboxPushMessaging::Unsubscribe(std::string topic) {
    if (!co_await ReachService()) co_return;
    topics.erase(topic);
    LogInfo("Push stand-in: left the topic {}", topic);
}

Task<> SandboxPushMessaging::RequestPermission() {
    co_await NextFrame();
}

Task<bool> SandboxPushMessaging::ReachService() const {
    co_await SandboxRoundTrip();
    if (IsDeviceOnline() && !settings.fails) co_return true;
    LogWarning("Push stand-in: the request failed, and the topics stay as they were");
    co_return false;
}

void SandboxPushMessaging::DeliverMessage(const std::string& topic) const {
    PushMessage message{.from = "/topics/" + topic, .link = settings.messageLink, .data = settings.messageData};
    if (!settings.messageTitle.empty()) {
        message.notification = {settings.messageTitle, settings.messageBody, settings.messageChannel};
    }
    if (message.notification || !message.data.empty()) messageReceived.Raise(message);
}

}  // namespace quorvex::platform

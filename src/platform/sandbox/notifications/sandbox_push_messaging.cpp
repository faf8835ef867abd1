/*
 * Imitates a push service whose topics live in memory for one run. Subscribe and Unsubscribe first
 * go through ReachService, which waits out a simulated round trip and can refuse, and change the
 * set only after it succeeds. A topic that is newly joined raises the token and then, through
 * DeliverMessage, the message from the settings.
 */
#include "platform/sandbox/notifications/sandbox_push_messaging.h"

#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

SandboxSettings Settings() {
    return SandboxSettings("push");
}

}  // namespace

Task<> SandboxPushMessaging::Subscribe(std::string topic) {
    // The order matters: a failed request must not leave the topic in the set, or a retry would
    // end here as a duplicate, without token or message.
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
    if (IsDeviceOnline() && !Settings().Get("fails", false)) co_return true;
    LogWarning("Push stand-in: the request failed, and the topics stay as they were");
    co_return false;
}

void SandboxPushMessaging::DeliverMessage(const std::string& topic) const {
    const auto settings = Settings();
    PushMessage message{.from = "/topics/" + topic,
                        .link = settings.Get("messageLink", ""),
                        .data = settings.Get("messageData", std::map<std::string, std::string>())};
    // The title decides whether there is a notification; a body or channel alone is ignored.
    if (const auto title = settings.Get("messageTitle", ""); !title.empty()) {
        message.notification = {title, settings.Get("messageBody", ""), settings.Get("messageChannel", "")};
    }
    // A link alone sends nothing either.
    if (message.notification || !message.data.empty()) messageReceived.Raise(message);
}

}  // namespace quorvex::platform

/*
 * Joins or leaves one push topic according to the player's setting, and logs what arrives.
 * InitFCM2 can run many times: it adds its listeners once but repeats the topic and permission
 * requests. Those run as tasks bound to the app's lifetime, and nothing here waits for them.
 */
#include "services/notifications/fcm_notification_manager.h"

#include "engine/engine.h"
#include "flow/feedback/setting_switch.h"
#include "platform/notifications/push_messaging.h"
#include "services/notifications/my_notification_manager.h"

namespace quorvex::services {
namespace {

constexpr flow::SettingSwitch kNotifications{"notifications_on"};
constexpr const char* kTopic = "main";

platform::PushMessaging& Push() {
    return Service<platform::PushMessaging>();
}

// The line is logged only if the request completes; an exception from it would skip the log. The
// task keeps just the pointer, so the text must outlive it, as a literal does.
Task<> LogWhenFinished(Task<> request, const char* line) {
    co_await request;
    LogInfo("{}", line);
}

void OnMessageReceived(const platform::PushMessage& message) {
    LogInfo("Received a new message");
    if (const auto& notification = message.notification) {
        LogInfo("title: {}", notification->title);
        LogInfo("body: {}", notification->body);
        if (!notification->channel.empty()) LogInfo("android channel_id: {}", notification->channel);
    }
    if (!message.from.empty()) LogInfo("from: {}", message.from);
    if (!message.link.empty()) LogInfo("link: {}", message.link);
    if (!message.data.empty()) LogInfo("data:");
    for (const auto& [key, value] : message.data) LogInfo("  {}: {}", key, value);
}

// Notes that a token came without logging the token itself.
void OnTokenReceived() {
    LogInfo("Received a registration token");
}

}  // namespace

bool FCMNotificationManager::IsNotificationsOn() {
    return kNotifications.IsOn();
}

// Two separate switches are set: this one governs the topic, and the one in MyNotificationManager
// governs the scheduled reminders.
void FCMNotificationManager::SetIsNotificationsOn(bool on) {
    kNotifications.Set(on);
    MyNotificationManager::SetIsNotificationsAllowed(on);
}

void FCMNotificationManager::InitFCM2() {
    // With the setting off, no listeners are added and no permission is asked for.
    if (!IsNotificationsOn()) return FCMUnSubscribe();
    // This runs again each time the connection returns.
    if (!Push().messageReceived.HasListeners()) {
        // The check on messageReceived stands for both events, so the two subscriptions have to be
        // made together.
        Push().messageReceived.Subscribe(App().lifetime, OnMessageReceived);
        Push().tokenReceived.Subscribe(App().lifetime, OnTokenReceived);
    }
    FCMSubscribe();
    LogInfo("---------------Firebase Messaging Initialized");
    StartTask(App().lifetime, LogWhenFinished(Push().RequestPermission(), "---------------FCM RequestPermissionAsync"));
}

void FCMNotificationManager::FCMSubscribe() {
    StartTask(App().lifetime, LogWhenFinished(Push().Subscribe(kTopic), "---------------SUBSCRIBED TO main topic."));
}

void FCMNotificationManager::FCMUnSubscribe() {
    StartTask(App().lifetime, Push().Unsubscribe(kTopic));
}

}  // namespace quorvex::services

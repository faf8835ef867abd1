/*
 * Sends local notifications to the platform service and stores each one registered, so that the
 * whole set can be scheduled again after a cancel. Registering stores and schedules in one step.
 * The permission request runs as a task tied to the app's lifetime, and a fresh yes leads by
 * default to ScheduleAllNotifications.
 */
#include "services/notifications/notification_manager.h"

#include <fmt/chrono.h>

#include "engine/engine.h"

namespace quorvex::services {
namespace {

using Notification = NotificationManager::Notification;
using platform::NotificationPermission;

struct Registered {
    std::vector<Notification> notifications;
};

platform::LocalNotifications& System() {
    return Service<platform::LocalNotifications>();
}

// The channel is registered before the schedule call that names it, each time, even when several
// notifications share it. Its id fills all three text fields.
void HandToSystem(const Notification& notification) {
    const std::string& channel = notification.ChannelId;
    System().RegisterChannel({channel, channel, channel, platform::NotificationChannelInfo::Importance::High});
    System().Schedule({
        .channel = channel,
        .title = notification.Title,
        .text = notification.Text,
        .smallIcon = notification.SmallIcon,
        .largeIcon = notification.LargeIcon,
        .fireTime = notification.FireTime,
        .repeatInterval = notification.RepeatInterval,
        .data = notification.Data,
        .showTimestamp = true,
        .showInForeground = false,
    });
}

Task<> AskForPermission(std::function<void()> onGranted) {
    // An earlier answer ends the task here, even a yes, so the callback runs only when this
    // request itself ends in Allowed.
    if (System().Permission() != NotificationPermission::NotRequested) co_return;
    System().RequestPermission();
    co_await WaitWhile([] { return System().Permission() == NotificationPermission::Pending; });
    if (System().Permission() == NotificationPermission::Allowed) onGranted();
}

}  // namespace

void NotificationManager::RequestPermission(std::function<void()> onPermissionGranted) {
    if (!onPermissionGranted) onPermissionGranted = ScheduleAllNotifications;
    StartTask(App().lifetime, AskForPermission(std::move(onPermissionGranted)));
}

std::optional<platform::LocalNotification> NotificationManager::CheckIfUserCameFromNotification() {
    return System().OpenedFrom();
}

void NotificationManager::RegisterNotification(Notification notification) {
    LogInfo(
        "==> Registering notification.\nchannel: {}\ntitle: {}\ntext: {}\nfireTime: {:%F %T}\nsmallIcon: {}"
        "\nlargeIcon: {}",
        notification.ChannelId, notification.Title, notification.Text,
        fmt::gmtime(notification.FireTime.time_since_epoch().count()), notification.SmallIcon.value_or(""),
        notification.LargeIcon.value_or(""));
    // The list owns the notification from here on. The log has to come first, because the argument
    // is moved from.
    HandToSystem(Slot<Registered>().notifications.emplace_back(std::move(notification)));
}

void NotificationManager::ScheduleAllNotifications() {
    // Without this, notifications the system already holds would be scheduled a second time. The
    // stored list is not touched.
    CancelAllNotifications();
    std::ranges::for_each(Notifications(), HandToSystem);
    LogInfo("==> Scheduled {} notifications", Notifications().size());
}

void NotificationManager::CancelAllNotifications() {
    System().CancelAll();
    LogInfo("==> Cnacelled all notifications");
}

const std::vector<Notification>& NotificationManager::Notifications() {
    return Slot<Registered>().notifications;
}

std::chrono::local_days NotificationManager::GetNextWeekday(std::chrono::weekday weekday) {
    const auto today = std::chrono::floor<std::chrono::days>(App().clock.LocalNow());
    // Weekday subtraction wraps to 0 to 6 days: on a Friday, Monday gives 3 and Friday gives 0, so
    // the result is never in the past.
    return today + (weekday - std::chrono::weekday(today));
}

}  // namespace quorvex::services

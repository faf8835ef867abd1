#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/notifications/local_notifications.h"

namespace quorvex::services {

/// Hands local notifications to the system, and remembers this run's so that they can be scheduled again.
class NotificationManager {
public:
    struct Notification {
        std::string ChannelId, Title, Text;
        std::optional<std::string> SmallIcon, LargeIcon;
        platform::LocalTime FireTime;
        std::optional<std::chrono::seconds> RepeatInterval;
        std::string Data;
    };

    /// Asks the player, unless that was ever done. On a yes it runs the callback, or without one schedules all.
    static void RequestPermission(std::function<void()> onPermissionGranted = {});
    /// The notification whose tap opened the game, with its channel and its data.
    static std::optional<platform::LocalNotification> CheckIfUserCameFromNotification();

    static void RegisterNotification(Notification notification);
    /// Replaces whatever the system holds with this run's notifications.
    static void ScheduleAllNotifications();
    static void CancelAllNotifications();
    static const std::vector<Notification>& Notifications();

    /// The coming such day, which may be today.
    static std::chrono::local_days GetNextWeekday(std::chrono::weekday weekday);
};

}  // namespace quorvex::services

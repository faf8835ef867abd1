#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quorvex::platform {

/// A time on the device's wall clock.
using LocalTime = std::chrono::local_seconds;

struct NotificationChannelInfo {
    enum class Importance { Default, High };

    std::string id, name, description;
    Importance importance = Importance::Default;
};

struct LocalNotification {
    std::string channel, title, text;
    /// Without an icon the system uses its own.
    std::optional<std::string> smallIcon, largeIcon;
    LocalTime fireTime;
    std::optional<std::chrono::seconds> repeatInterval;
    /// Handed back when the player opens the game from the notification.
    std::string data;
    bool showTimestamp = false, showInForeground = true;
};

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied };

/// The device's own notifications. Once handed over they live with the system, across runs of the game.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual NotificationPermission Permission() const = 0;
    /// Shows the system's question, once per install. The permission is pending until the player answers.
    virtual void RequestPermission() = 0;

    virtual void RegisterChannel(const NotificationChannelInfo& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    /// Both the scheduled and the shown.
    virtual void CancelAll() = 0;

    /// The notification whose tap started this run, if one did.
    virtual std::optional<LocalNotification> OpenedFrom() const = 0;
};

}  // namespace quorvex::platform

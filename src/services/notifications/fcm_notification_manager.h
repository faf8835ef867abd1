#pragma once

namespace quorvex::services {

/// Keeps the device on the game's push topic while the player wants notifications. Messages are only logged.
class FCMNotificationManager {
public:
    /// The player's setting. Reminders follow a change at once, and the topic at the next InitFCM2.
    static bool IsNotificationsOn();
    static void SetIsNotificationsOn(bool on);

    /// Joins or leaves the topic, as the notifications switch says.
    static void InitFCM2();
    static void FCMSubscribe();
    static void FCMUnSubscribe();
};

}  // namespace quorvex::services

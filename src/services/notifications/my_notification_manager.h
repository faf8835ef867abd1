#pragma once

#include "core/runtime/singleton_behaviour.h"

namespace quorvex::services {

/// Decides what the game reminds the player of, and when it asks whether it may.
class MyNotificationManager final : public core::SingletonBehaviour<MyNotificationManager> {
public:
    MyNotificationManager() : SingletonBehaviour(core::kLongLivedManager) {}

    /// Whether enough levels were played for the question to be fair.
    static bool IsItTimeToAskForNotificationConnset();
    static void RequestPermissionAndScheduleNotifications();

    static bool IsNotificationsAllowed();
    /// A change schedules or cancels the reminders at once.
    static void SetIsNotificationsAllowed(bool allowed);

private:
    void OnInstanceCreate() override;
    void OnStart() override;

    static void OnNotificationStatusUpdated();
};

}  // namespace quorvex::services

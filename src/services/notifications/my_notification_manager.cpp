/*
 * Registers four weekly league reminders and keeps their schedule in line with the player's
 * switch. Push messaging and the first scheduling wait until enough main levels have been played.
 * Registering only makes the reminders known; scheduling or cancelling them goes through the
 * notification manager whenever the switch changes, permission is granted or the game starts. A
 * start that came from a tapped notification is also reported to analytics.
 */
#include "services/notifications/my_notification_manager.h"

#include "core/config/constants.h"
#include "flow/feedback/setting_switch.h"
#include "flow/levels/level_loader.h"
#include "services/analytics/firebase_events_logger.h"
#include "services/analytics/when_analytics_ready.h"
#include "services/notifications/fcm_notification_manager.h"
#include "services/notifications/notification_manager.h"

namespace quorvex::services {
namespace {

constexpr std::string_view NotificationStatusKey = "com.tarvel.notificationStatus";
constexpr flow::SettingSwitch kNotificationStatus{NotificationStatusKey};
constexpr const char* kLeagueChannel = "League";
// Added to the day that GetNextWeekday returns, so all four reminders share one time of day.
constexpr auto kReminderTime = 13h;

struct Reminder {
    std::chrono::weekday weekday;
    const char* title;
    const char* text;
};

constexpr std::array<Reminder, 4> kLeagueReminders{{
    {std::chrono::Monday, "🌟 New week, new challenge!",
     "Congratulations to our top puzzle masters! Win prizes, top the leaderboard. Let's spin and win! 💪"},
    {std::chrono::Wednesday, "🚀 Keep Climbing!",
     "Halfway there! Collect money, aim high, and conquer the week. Go for it! 🌟"},
    {std::chrono::Friday, "🎉 Weekend Showdown!",
     "Weekend's here, and so's the tourney. Play now, win big, and make it legend! 🏆"},
    {std::chrono::Sunday, "🏁 Final Push!",
     "Last chance for glory! Show your skills, secure prizes, and finish strong! 🚀"},
}};

// Uses ISO numbers, where Monday is "1" and Sunday is "7"; the C numbering would give Sunday 0.
std::string ConvertToDesiredDataFormat(std::chrono::weekday weekday) {
    return std::to_string(weekday.iso_encoding());
}

void RegisterLeagueReminders() {
    for (const auto& [weekday, title, text] : kLeagueReminders) {
        NotificationManager::RegisterNotification({
            .ChannelId = kLeagueChannel,
            .Title = title,
            .Text = text,
            .FireTime = NotificationManager::GetNextWeekday(weekday) + kReminderTime,
            .Data = ConvertToDesiredDataFormat(weekday),
        });
    }
}

}  // namespace

void MyNotificationManager::OnInstanceCreate() {
    // The level count is checked when the event fires, not when subscribing, so a player who
    // passes the threshold in between is included.
    core::FirebaseController::OnPushMessagingAvailable().Subscribe(*this, [] {
        if (IsItTimeToAskForNotificationConnset()) FCMNotificationManager::InitFCM2();
    });
    if (IsItTimeToAskForNotificationConnset()) OnNotificationStatusUpdated();
}

void MyNotificationManager::OnStart() {
    if (const auto tapped = NotificationManager::CheckIfUserCameFromNotification()) {
        // The channel is copied into the bound call, because the report may run after this
        // function has returned and its local is gone.
        WhenAnalyticsReady(std::bind_front(FirebaseEventsLogger::LogNotificationClickedFirebaseEvent, tapped->channel));
    }
    // Registered even for a player who opted out, so that opting in again has something to schedule.
    RegisterLeagueReminders();
    // Has to follow the registration, so that nothing just registered stays scheduled for a player
    // who opted out.
    if (!IsNotificationsAllowed()) NotificationManager::CancelAllNotifications();
}

// Reaching the threshold is enough: with a threshold of 5, the fifth level played makes this true.
bool MyNotificationManager::IsItTimeToAskForNotificationConnset() {
    return flow::LevelLoader::TotalMainLevelsPlayed() >= core::Constants::NOTIFICATION_CONSENT_LEVEL();
}

void MyNotificationManager::RequestPermissionAndScheduleNotifications() {
    // The switch is read inside the callback, so a player who turned it off while the question was
    // open gets no reminders. The event is logged either way.
    NotificationManager::RequestPermission([] {
        FirebaseEventsLogger::LogFirebaseEvent("c_notif_allow_android");
        if (IsNotificationsAllowed()) NotificationManager::ScheduleAllNotifications();
    });
}

bool MyNotificationManager::IsNotificationsAllowed() {
    return kNotificationStatus.IsOn();
}

void MyNotificationManager::SetIsNotificationsAllowed(bool allowed) {
    // Set reports whether to act, so the schedule is touched only when it returns true.
    if (kNotificationStatus.Set(allowed)) OnNotificationStatusUpdated();
}

// Applies the stored switch to the whole schedule. It can also be called when nothing has changed,
// as it is on creation once the threshold is met.
void MyNotificationManager::OnNotificationStatusUpdated() {
    const bool allowed = IsNotificationsAllowed();
    allowed ? NotificationManager::ScheduleAllNotifications() : NotificationManager::CancelAllNotifications();
    LogInfo("Notification status updated!: {}", allowed ? "True" : "False");
}

}  // namespace quorvex::services

/*
 * Checks the weekly reminders, the permission dialog and the push topic across several starts of
 * the game. Launch ends the run, moves the starting time and starts again with a given number of
 * played levels, on which the behaviour depends: from level 6 on, reminders are replaced and the
 * topic is joined. Scheduled and OnTopic then look into the sandbox services, and TakeEvents shows
 * what was reported.
 */
#include <fstream>

#include "platform/sandbox/notifications/sandbox_notifications.h"
#include "platform/sandbox/notifications/sandbox_push_messaging.h"
#include "services/notifications/fcm_notification_manager.h"
#include "services/notifications/my_notification_manager.h"
#include "services/reporting_test.h"

namespace quorvex::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class NotificationsTest : public test::ReportingTest {
protected:
    void Launch(int levelsPlayed, std::chrono::hours after = 0h) {
        // The run has to end before the starting time moves, as the next one begins at that time.
        Stop();
        now += after;
        RelaunchWithAnalytics();
        // Level count and services must be in place before the manager is added, because its start
        // already depends on them.
        App().preferences.SetInt("total_levels_played", levelsPlayed);
        Provide<platform::LocalNotifications>(std::make_shared<platform::SandboxNotifications>());
        Provide<platform::PushMessaging>(std::make_shared<platform::SandboxPushMessaging>());
        NewNode().Add<MyNotificationManager>();
        RunFrames();
        StartAnalytics();
    }

    static void AskForPermission() { MyNotificationManager::RequestPermissionAndScheduleNotifications(); }

    static const std::vector<platform::LocalNotification>& Scheduled() {
        return dynamic_cast<platform::SandboxNotifications&>(Service<platform::LocalNotifications>()).Scheduled();
    }

    static bool OnTopic() {
        return dynamic_cast<platform::SandboxPushMessaging&>(Service<platform::PushMessaging>()).IsSubscribed("main");
    }
};

// Matches a reminder by its data and by its time, 13:00 on that day of March 2026. Other fields
// are not compared.
auto Reminder(const char* data, int dayOfMarch) {
    const auto time = std::chrono::local_days(std::chrono::year(2026) / 3 / dayOfMarch) + 13h;
    return testing::AllOf(testing::Field(&platform::LocalNotification::data, data),
                          testing::Field(&platform::LocalNotification::fireTime, time));
}

TEST_F(NotificationsTest, RemindersFallOnTheComingDaysTodayIncluded) {
    Launch(0, 54h);  // Wednesday the 4th, 15:00.
    // The data is the weekday, Monday being 1. Wednesday's reminder stays on the 4th although
    // 13:00 has passed, while Monday's moves on to the 9th.
    EXPECT_THAT(Scheduled(), ElementsAre(Reminder("1", 9), Reminder("3", 4), Reminder("5", 6), Reminder("7", 8)));
}

TEST_F(NotificationsTest, FromTheConsentLevelOnAStartReplacesTheRemindersAndJoinsTheTopic) {
    Launch(5);
    Launch(5);
    // Below level 6 a start adds its four reminders to the earlier four. The start at level 6
    // clears them and leaves only its own.
    EXPECT_THAT(Scheduled(), SizeIs(8));
    EXPECT_FALSE(OnTopic());

    Configure(R"({"push": {"messageTitle": "Hello", "messageData": {"gift": "1"}}})");
    Launch(6);
    EXPECT_THAT(Scheduled(), SizeIs(4));
    EXPECT_TRUE(OnTopic());
    EXPECT_TRUE(Logged("title: Hello") && Logged("  gift: 1") && Logged("registration token"));
    // That a token came is logged, but its text must stay out of the log.
    EXPECT_FALSE(Logged("sandbox-push-token"));

    const auto listeners = App().Live().listeners;
    // Analytics starting again in the same run must not add a second set of push listeners.
    StartAnalytics();
    EXPECT_EQ(App().Live().listeners, listeners) << "after a reconnection each message is still handled once";
}

TEST_F(NotificationsTest, ARefusalIsFinal) {
    Launch(6);
    AskForPermission();
    // Asked twice before any answer, yet one refusal has to close the matter without a second
    // dialog.
    AskForPermission();
    RunFrames(2);
    AnswerDialog(false);
    EXPECT_EQ(Dialog(), "");

    Configure(R"({"notifications": {"tapsNotification": true}})");
    // A day later the refusal still holds: no dialog, no consent event and no tapped reminder.
    Launch(6, 24h);
    AskForPermission();
    RunFrames(2);
    EXPECT_EQ(Dialog(), "");
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(NotificationsTest, ConsentAndATappedReminderAreEachReportedOnce) {
    Configure(R"({"notifications": {"tapsNotification": true}})");
    Launch(6);
    AskForPermission();
    RunFrames(2);
    AnswerDialog(true);
    AskForPermission();
    EXPECT_THAT(TakeEvents(), ElementsAre("c_notif_allow_android"));

    // Runs begin on Monday at 09:00, so 5 hours later the 13:00 reminder is due and counts as
    // tapped. The next start must not report it again.
    Launch(6, 5h);
    Launch(6);
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(c_click_notification notification_channel="League")"));
}

TEST_F(NotificationsTest, TheSwitchSilencesRemindersAndPushAcrossStarts) {
    Launch(6);
    FCMNotificationManager::SetIsNotificationsOn(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
    // Joining the topic goes with the start of analytics, so the switch is tested against a fresh
    // one.
    StartAnalytics();
    EXPECT_FALSE(OnTopic());

    Launch(6);
    EXPECT_THAT(Scheduled(), IsEmpty());
    FCMNotificationManager::SetIsNotificationsOn(true);
    // Switching on schedules again at once, without a restart. The topic follows with the next
    // start of analytics.
    EXPECT_THAT(Scheduled(), SizeIs(4));
    StartAnalytics();
    EXPECT_TRUE(OnTopic());
}

TEST_F(NotificationsTest, AChangeIsOnDiskByTheNextFrameOrAtOnceWhenTheGameGoesToTheBackground) {
    // Reads the file, not the service, so it shows what would be left if the game were ended now.
    const auto saved = [] {
        const auto file = App().dataFolder.Path() / "sandbox_notifications.json";
        return nlohmann::json::parse(std::ifstream(file)).at("scheduled");
    };
    Launch(6);
    FCMNotificationManager::SetIsNotificationsOn(false);
    // No frame has run since the change, so the pause itself has to write the file.
    App().SetPaused(true);
    EXPECT_THAT(saved(), IsEmpty());

    App().SetPaused(false);
    FCMNotificationManager::SetIsNotificationsOn(true);
    RunFrames(1);
    EXPECT_THAT(saved(), SizeIs(4));
}

}  // namespace
}  // namespace quorvex::services

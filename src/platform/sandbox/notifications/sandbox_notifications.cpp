/*
 * Plays the phone's notification service with a saved state of permission and schedule. At the
 * start TakeDue removes what fell due since the last run, and the constructor logs it if the
 * player had allowed notifications. Changes go through SaveSoon, which marks the state and leaves
 * the writing to the next frame; pausing and destruction write at once if a mark is still set.
 * Channels are not part of the saved state, so each run must register them before it schedules
 * anything.
 */
#include "platform/sandbox/notifications/sandbox_notifications.h"

#include <stdexcept>
#include <utility>

#include "engine/engine.h"
#include "platform/sandbox/sandbox_presenter.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

SandboxSettings Settings() {
    return SandboxSettings("notifications");
}

}  // namespace

// The JSON library finds this pair through the namespace of LocalNotification, and would not find
// it inside the unnamed one above.
static void to_json(nlohmann::json& json, const LocalNotification& notification) {
    json = {{"channel", notification.channel},
            {"title", notification.title},
            {"text", notification.text},
            {"data", notification.data},
            {"fireTime", notification.fireTime.time_since_epoch().count()},
            {"repeatSeconds", notification.repeatInterval.value_or(0s).count()}};
}

static void from_json(const nlohmann::json& json, LocalNotification& notification) {
    json.at("channel").get_to(notification.channel);
    json.at("title").get_to(notification.title);
    json.at("text").get_to(notification.text);
    json.at("data").get_to(notification.data);
    notification.fireTime = LocalTime(std::chrono::seconds(json.at("fireTime").get<std::int64_t>()));
    // A stored 0 stands for no repeat and leaves the interval empty.
    if (const int seconds = json.at("repeatSeconds"); seconds > 0) notification.repeatInterval.emplace(seconds);
}

// Reading needs all three keys: the macro's code throws when one is absent.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SandboxNotifications::State, asked, allowed, scheduled)

SandboxNotifications::SandboxNotifications() : clock(App().clock), state(memory.Load<State>()) {
    App().pausing.Subscribe(*this, &SandboxNotifications::SaveIfDue);
    // This comes before the permission check, so past notifications leave the schedule even when
    // none may be shown.
    const auto due = TakeDue();
    if (!due.empty()) SaveSoon();
    if (!state.allowed) return;
    for (const auto& notification : due) {
        LogInfo("Notification stand-in, due while the game was closed: {}", notification.title);
        // When several fell due, the last one in the schedule wins.
        if (Settings().Get("tapsNotification", false)) openedFrom = notification;
    }
}

SandboxNotifications::~SandboxNotifications() {
    // These fell due while the game was running, so the next start must not take them for missed ones.
    if (!TakeDue().empty()) saveDue = true;
    // Writes directly, since a task waiting for the next frame could not outlast this object.
    SaveIfDue();
}

NotificationPermission SandboxNotifications::Permission() const {
    // Checked first, because `asked` stays false until the answer is in.
    if (asking) return NotificationPermission::Pending;
    if (!state.asked) return NotificationPermission::NotRequested;
    return state.allowed ? NotificationPermission::Allowed : NotificationPermission::Denied;
}

void SandboxNotifications::RequestPermission() {
    // Once an answer is stored, further calls do nothing, in later runs too if the state was
    // saved.
    if (Permission() == NotificationPermission::NotRequested) StartTask(*this, Ask());
}

Task<> SandboxNotifications::Ask() {
    asking = true;
    co_await NextFrame();
    // Settled at once by the setting or later by the dialog, so both ways share the code after the
    // wait.
    const Promise<bool> answer;
    if (const auto order = Settings().Choice("permission", {"ask", "allow", "deny"}); order != "ask") {
        answer.Resolve(order == "allow");
    } else {
        Service<SandboxPresenter>().ShowDialog(
            {.name = "SandboxNotificationPermission",
             .title = {"REMINDERS", "BİLDİRİMLER"},
             .text = {"Allow Quorvex to send you reminders?\n\nThis is a stand-in: they only go to the log.",
                      "Quorvex sana hatırlatma göndersin mi?\n\nBu bir deneme ekranıdır: yalnızca günlüğe yazılır."},
             .confirmCaption = {"ALLOW", "İZİN VER"},
             .closeCaption = {"DENY", "REDDET"}},
            answer);
    }
    // Nothing is recorded before the answer, so a game closed with the dialog open still counts as
    // not having asked.
    state.allowed = co_await answer;
    state.asked = true;
    asking = false;
    SaveSoon();
}

void SandboxNotifications::Schedule(const LocalNotification& notification) {
    if (!channels.contains(notification.channel)) {
        throw std::logic_error("The notification channel " + notification.channel + " was not registered");
    }
    state.scheduled.push_back(notification);
    SaveSoon();
}

void SandboxNotifications::CancelAll() {
    state.scheduled.clear();
    SaveSoon();
}

std::vector<LocalNotification> SandboxNotifications::TakeDue() {
    const LocalTime now = clock.LocalNow();
    std::vector<LocalNotification> due;
    for (auto& notification : state.scheduled) {
        if (notification.fireTime > now) continue;
        // Copied before the time moves on, so the caller sees when it fell due.
        due.push_back(notification);
        if (const auto interval = notification.repeatInterval.value_or(0s); interval > 0s) {
            // Moves to the first repeat after now, however many were missed: due at 100 s, every
            // 60 s, with now at 250 s, it goes 2 + 1 intervals on, to 280 s.
            notification.fireTime += ((now - notification.fireTime) / interval + 1) * interval;
        }
    }
    // Repeating ones now lie in the future, so only those that fire once are erased.
    std::erase_if(state.scheduled, [now](const auto& notification) { return notification.fireTime <= now; });
    return due;
}

void SandboxNotifications::SaveSoon() {
    // Only the change that sets the mark starts a task; later ones in the frame find it set.
    if (!std::exchange(saveDue, true)) StartTask(*this, SaveAtNextFrame());
}

engine::Task<> SandboxNotifications::SaveAtNextFrame() {
    co_await NextFrame();
    SaveIfDue();
}

void SandboxNotifications::SaveIfDue() {
    // Clearing the mark first turns the waiting task into a no-op when a pause has already saved.
    if (std::exchange(saveDue, false)) memory.Save(state);
}

}  // namespace quorvex::platform

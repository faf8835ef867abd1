#pragma once

#include <set>
#include <vector>

#include "engine/async/task.h"
#include "engine/base/clock.h"
#include "engine/base/object.h"
#include "platform/notifications/local_notifications.h"
#include "platform/sandbox/sandbox_memory.h"

namespace quorvex::platform {

/// Keeps the permission and the schedule in `sandbox_notifications.json`. Nothing appears on the desktop: each start
/// logs the notifications that fell due while the game was closed.
/// Settings under "notifications": `permission` ("ask", "allow" or "deny"), and `tapsNotification`, which opens the
/// game from one that fell due.
class SandboxNotifications final : public LocalNotifications, public engine::Object {
public:
    SandboxNotifications();
    ~SandboxNotifications() override;

    NotificationPermission Permission() const override;
    void RequestPermission() override;
    void RegisterChannel(const NotificationChannelInfo& channel) override { channels.insert(channel.id); }
    /// Throws for a channel that was not registered.
    void Schedule(const LocalNotification& notification) override;
    void CancelAll() override;
    std::optional<LocalNotification> OpenedFrom() const override { return openedFrom; }

    const std::vector<LocalNotification>& Scheduled() const { return state.scheduled; }

    struct State {
        bool asked = false, allowed = false;
        std::vector<LocalNotification> scheduled;
    };

private:
    engine::Task<> Ask();
    /// Takes the past ones off the schedule, which the caller then saves.
    std::vector<LocalNotification> TakeDue();
    /// A start replaces the whole schedule one notification at a time, so the changes of a frame are written once.
    void SaveSoon();
    engine::Task<> SaveAtNextFrame();
    void SaveIfDue();

    const engine::Clock& clock;
    SandboxMemory memory{"sandbox_notifications.json"};
    State state;
    std::set<std::string> channels;
    std::optional<LocalNotification> openedFrom;
    bool asking = false, saveDue = false;
};

}  // namespace quorvex::platform

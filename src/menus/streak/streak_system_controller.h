#pragma once

#include <functional>

#include "core/runtime/singleton_behaviour.h"
#include "menus/popups/pop_up_respond.h"
#include "menus/streak/streak_points_so.h"
#include "menus/streak/streak_step.h"

namespace quorvex::menus {

/// The front door to the win streak, whose ladder is data/streak_points.json. The static part needs no scene; the
/// component remembers the highest point reached and folds the menu's streak panel away and back.
class StreakSystemController final : public core::SingletonBehaviour<StreakSystemController> {
public:
    /// May be empty.
    using AnimFinishAction = std::function<void(PopUpRespond)>;

    /// All three, or none for a streak without a panel.
    struct Setup {
        Handle<Button> onOffButton;
        Handle<Node> streakMainPanel;
        /// The height to which the panel goes when it is hidden.
        Handle<Node> distanceReferenceTransform;
    };

    explicit StreakSystemController(Setup setup) : parts(std::move(setup)) {}

    static const menus::StreakPointsSO& StreakPointsSO();
    /// Always on the ladder, whatever a save or a server has put into the record.
    static int CurrentStreakPointIdx();
    static const StreakPoint& CurrentStreakPoint() { return *GetStreakPointByIndex(CurrentStreakPointIdx()); }
    /// Null for a number that is not on the ladder.
    static const StreakPoint* GetStreakPointByIndex(int number);
    /// Where a loss would drop the player. The remote table is read once in a run.
    static int GetFallbackLevel();

    /// Only a point above this one still has its first-time reward to give.
    static int MaximumStreakPointFirstTimeRewardGivenBefore();
    static void SetMaximumStreakPointFirstTimeRewardGivenBefore(int number);

    /// One point up, unless the top is reached. The reward that the step wins is for the caller to grant.
    static StreakStep RaiseStreakPoint();
    /// Down to where a loss leads.
    static StreakStep LowerStreakPoint();

    /// These two show a step that RaiseStreakPoint or LowerStreakPoint has made. The first argument is whether to
    /// animate. The streak bar that is showing the rise answers Yes when it is over, or No at once on the top point.
    static Event<bool, StreakStep, AnimFinishAction>& IncreaseStreakPoint();
    static Event<bool, StreakStep>& DecreaseStreakPoint();
    /// The number was replaced from the player's account.
    static Event<>& QuickInit();

    /// For development: one point up or down, shown, without any reward; and the fallback table in the log.
    static void IncreaseStreakPointTest();
    static void DecreaseStreakPointTest();
    static void DBG_Json();

private:
    struct Events;

    void OnInstanceCreate() override;
    void OnStart() override;
    static void OnIncreaseStreakPoint(bool animate, const StreakStep&, const AnimFinishAction&);
    Task<> OnOffStreakBar();

    Setup parts;
    bool mainPanelON = true;
    float firstMainPanelPositionY = 0;
};

}  // namespace quorvex::menus

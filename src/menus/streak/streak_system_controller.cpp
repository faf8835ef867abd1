/*
 * Keeps the player's place on the streak ladder and announces its moves. RaiseStreakPoint and
 * LowerStreakPoint write the record first and return a StreakStep; a caller then raises the
 * matching event with that step to have it shown. The highest point reached is stored apart from
 * the record, in the preferences, and decides whether a first-time reward is still due. The
 * component part keeps that number up with outside changes of the record and moves the panel.
 */
#include "menus/streak/streak_system_controller.h"

#include "core/config/constants.h"
#include "core/config/json_tunables.h"
#include "core/player/player_record.h"
#include "flow/feedback/audio_manager.h"

namespace quorvex::menus {
namespace {

constexpr std::string_view kHighestPointKey = "max_streak_point";
constexpr float kPanelSeconds = 0.5f;

core::StreakFallbacks LoadFallbacks() {
    try {
        return core::StreakFallbacks::Parse(core::Constants::STREAK_LOSE_FALLBACK_LEVEL());
    } catch (const std::exception& error) {
        LogError("The streak's fallback table is unreadable ({}); the default one is used", error.what());
        return {};
    }
}

struct Ladder {
    StreakPointsSO streakPointsSO = StreakPointsSO::Parse(ReadAsset("data/streak_points.json"));
};

struct Fallbacks {
    core::StreakFallbacks decreaseStreakLevelPairs = LoadFallbacks();
};

}  // namespace

/// Made with the controller's own listeners, so that these come before any bar's.
struct StreakSystemController::Events : Object {
    Events() { increase.Subscribe(*this, OnIncreaseStreakPoint); }

    Event<bool, StreakStep, AnimFinishAction> increase;
    Event<bool, StreakStep> decrease;
    Event<> quickInit;
};

const StreakPointsSO& StreakSystemController::StreakPointsSO() {
    return Slot<Ladder>().streakPointsSO;
}

int StreakSystemController::CurrentStreakPointIdx() {
    return StreakPointsSO().Clamp(core::PlayerRecord().CurrentStreakPointIdx());
}

const StreakPoint* StreakSystemController::GetStreakPointByIndex(int number) {
    const auto& ladder = StreakPointsSO();
    // Clamp alters just the numbers off the ladder, so equality means that the number is on it.
    // With a top of 20, 0 becomes 1 and 21 becomes 20, and both give null.
    return number == ladder.Clamp(number) ? &ladder.StreakPoints()[number] : nullptr;
}

int StreakSystemController::GetFallbackLevel() {
    return StreakPointsSO().Clamp(Slot<Fallbacks>().decreaseStreakLevelPairs.After(CurrentStreakPointIdx()));
}

int StreakSystemController::MaximumStreakPointFirstTimeRewardGivenBefore() {
    // The default of 1 counts the starting point as reached, so it has no first-time reward to
    // give.
    return App().preferences.GetInt(kHighestPointKey, 1);
}

void StreakSystemController::SetMaximumStreakPointFirstTimeRewardGivenBefore(int number) {
    App().preferences.SetInt(kHighestPointKey, number);
}

StreakStep StreakSystemController::RaiseStreakPoint() {
    const int from = CurrentStreakPointIdx(), to = std::min(from + 1, StreakPointsSO().Top());
    // This must be read before the record is written: the listener from OnInstanceCreate raises
    // the stored maximum when the point changes, and a later read would lose the reward. From 4
    // with a highest of 4, the step to 5 can bring one; after a fall to 2, the step to 3 cannot.
    const int highest = MaximumStreakPointFirstTimeRewardGivenBefore();
    const StreakPoint& reached = *GetStreakPointByIndex(to);
    core::PlayerRecord().SetCurrentStreakPointIdx(to);
    if (to > highest) SetMaximumStreakPointFirstTimeRewardGivenBefore(to);
    LogInfo("Current Streak Point is {}", to);
    return {
        .from = from, .to = to, .firstTimeReward = to > highest && reached.HasFirstTimeReward() ? &reached : nullptr};
}

StreakStep StreakSystemController::LowerStreakPoint() {
    // Both ends are worked out before the write, because the fallback depends on the point on
    // which the player still stands.
    const int from = CurrentStreakPointIdx(), to = GetFallbackLevel();
    core::PlayerRecord().SetCurrentStreakPointIdx(to);
    return {.from = from, .to = to};
}

void StreakSystemController::IncreaseStreakPointTest() {
    // The step's reward is dropped, yet the highest point has risen, so that reward will not come
    // up again on a later climb.
    IncreaseStreakPoint().Raise(true, RaiseStreakPoint(), {});
}

void StreakSystemController::DecreaseStreakPointTest() {
    DecreaseStreakPoint().Raise(true, LowerStreakPoint());
}

Event<bool, StreakStep, StreakSystemController::AnimFinishAction>& StreakSystemController::IncreaseStreakPoint() {
    return Slot<Events>().increase;
}

Event<bool, StreakStep>& StreakSystemController::DecreaseStreakPoint() {
    return Slot<Events>().decrease;
}

Event<>& StreakSystemController::QuickInit() {
    return Slot<Events>().quickInit;
}

void StreakSystemController::DBG_Json() {
    constexpr int kHalfway = 50;
    LogInfo("{}", core::Constants::STREAK_LOSE_FALLBACK_LEVEL());
    int fallback = 1;
    for (const auto& step : LoadFallbacks().steps) {
        // The last row whose upTo is below 50 wins: with rows up to 10, 30 and 60, the fallback of
        // the row for 30 is logged.
        if (step.upTo >= kHalfway) break;
        fallback = step.fallback;
    }
    LogInfo("{}", fallback);
}

void StreakSystemController::OnInstanceCreate() {
    // A point that was set without RaiseStreakPoint also lifts the maximum, and its first-time
    // reward then counts as given. A lower point leaves the maximum alone.
    core::PlayerRecord().OnCurrentStreakPointChangedEvent.Subscribe(*this, [] {
        const int reached = CurrentStreakPointIdx();
        if (reached > MaximumStreakPointFirstTimeRewardGivenBefore()) {
            SetMaximumStreakPointFirstTimeRewardGivenBefore(reached);
        }
    });
}

void StreakSystemController::OnStart() {
    if (!parts.streakMainPanel) return;
    firstMainPanelPositionY = parts.streakMainPanel->position.y;
    parts.onOffButton->onClick.Subscribe(*this, [this] {
        flow::AudioManager::PlayGenericButtonSound();
        StartTask(OnOffStreakBar());
    });
}

void StreakSystemController::OnIncreaseStreakPoint(bool animate, const StreakStep&, const AnimFinishAction&) {
    StreakSystemController* controller = Find();
    // A folded panel is brought back so that the rise can be seen. The handler is static and has
    // to cope with there being no controller.
    if (animate && controller && !controller->mainPanelON) controller->StartTask(controller->OnOffStreakBar());
}

Task<> StreakSystemController::OnOffStreakBar() {
    Node& panel = *parts.streakMainPanel;
    parts.onOffButton->SetInteractable(false);
    KillTweens(panel);
    // The flag flips before the move, so a rise that arrives while the panel is folding away
    // already finds it hidden and starts the way back.
    mainPanelON = !mainPanelON;
    const float hiddenY = panel.PositionFor(parts.distanceReferenceTransform->WorldPosition()).y;
    co_await tween::MoveY(panel, mainPanelON ? firstMainPanelPositionY : hiddenY, kPanelSeconds).SetEase(Ease::OutBack);
    parts.onOffButton->SetInteractable(true);
}

}  // namespace quorvex::menus

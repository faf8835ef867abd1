#include "flow/state/state_transition_info.h"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

namespace quorvex::flow {
namespace {

std::string_view TextOf(bool value) {
    return value ? "True" : "False";
}

}  // namespace

int StateTransitionInfo::ReStartFlagging() {
    idxRank = FirstFlagOnFrom(0);
    return idxRank;
}

int StateTransitionInfo::ShiftNextFlag() {
    constexpr int kLast = kFlagCount - 1;
    if (idxRank < kLast) idxRank = std::min(FirstFlagOnFrom(idxRank + 1), kLast);
    return idxRank;
}

void StateTransitionInfo::StopFlagging() {
    for (Flag* flag : FlagsList()) flag->flagON = false;
    idxRank = kFlagCount;
}

std::array<StateTransitionInfo::Flag*, StateTransitionInfo::kFlagCount> StateTransitionInfo::FlagsList() {
    return {&tutorialJustFinished, &popUpBonusLevelOffer, &increaseStreak,
            &decreaseStreak,       &initiateLeaderboard,  &dailyGift,
            &rateUsPopup};
}

int StateTransitionInfo::FirstFlagOnFrom(int place) {
    for (const Flag* flag : FlagsList()) {
        if (flag->Idx >= place && flag->flagON) return flag->Idx;
    }
    return kFlagCount;
}

std::string StateTransitionInfo::ToString() const {
    std::string text = "TopManagement.StateTransitionInfo\n";
    const auto addLine = [&text](fmt::format_string<const int&, std::string_view> line, const Flag& flag) {
        text += fmt::format(line, flag.Idx, TextOf(flag.flagON));
    };
    addLine("{0} popUpBonusLevelOffer : {1}\n", popUpBonusLevelOffer);
    addLine("{0} increaseStreak :  {1}\n", increaseStreak);
    addLine("{0} decreaseStreak : {1}\n", decreaseStreak);
    text += fmt::format(" loadNewLevel : {0}\n", TextOf(loadNewLevel));
    addLine("{0} initiateLeaderboard : {1}\n", initiateLeaderboard);
    addLine("{0} rateUsPopup : {1}\n", rateUsPopup);
    addLine("{0} dailyGift : {1}\n", dailyGift);
    addLine("{0} tutorialJustFinished : {1}\n", tutorialJustFinished);
    return text;
}

}  // namespace quorvex::flow

/*
 * Lends an ad to one caller at a time, from TryShow until a report ends the wait.
 */
#include "services/ads/adapters/full_screen_slot.h"

namespace quorvex::services {

using Kind = platform::AdReport::Kind;

bool FullScreenSlot::TryShow(const RewardedAdCallback& onEnd) {
    if (!IsReady()) {
        Load();
        return false;
    }
    rewardEarned = false;
    // Stored before Show, so a report during that call finds whom to answer.
    caller = onEnd;
    network.Show(Unit());
    return true;
}

void FullScreenSlot::OnReport(const platform::AdReport& report) {
    if (report.kind == Kind::Rewarded) {
        rewardEarned = true;
        Answer(RewardedAdResult::Rewarded);
    } else if (report.kind == Kind::LoadFailed && Unit().format == platform::AdFormat::Rewarded) {
        Answer(RewardedAdResult::FailedToLoad);
    } else if (report.kind == Kind::DisplayFailed) {
        End(RewardedAdResult::FailedToDisplay);
    } else if (report.kind == Kind::Closed) {
        OnClosed();
    }
}

void FullScreenSlot::End(RewardedAdResult result) {
    // The next load is started before the caller can react to the result.
    LoadNext();
    Answer(result);
}

void FullScreenSlot::Answer(RewardedAdResult result) {
    // Emptying the member first makes a second answer do nothing, such as Cancelled on the close
    // after Rewarded, and lets the callback ask for another ad.
    if (const auto waiting = std::exchange(caller, nullptr)) waiting(result);
}

}  // namespace quorvex::services

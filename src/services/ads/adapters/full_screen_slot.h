#pragma once

#include "services/ads/adapters/ad_slot.h"

namespace quorvex::services {

/// A network's interstitial or rewarded ad. Whoever has it shown is answered exactly once, and the next ad is loaded.
class FullScreenSlot : public AdSlot {
public:
    using AdSlot::AdSlot;

    bool IsReady() const { return !caller && network.IsReady(Unit()); }
    /// Without an ad it starts a load and returns false, and `onEnd` is not called. An ad that is closed without a
    /// reward, as every interstitial is, ends as `Cancelled`.
    bool TryShow(const RewardedAdCallback& onEnd);

protected:
    void OnReport(const platform::AdReport& report) override;
    virtual void OnClosed() { End(RewardedAdResult::Cancelled); }

    void End(RewardedAdResult result);
    bool IsRewardEarned() const { return rewardEarned; }

private:
    void Answer(RewardedAdResult result);

    RewardedAdCallback caller;
    bool rewardEarned = false;
};

}  // namespace quorvex::services

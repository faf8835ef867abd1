#pragma once

#include "engine/engine.h"
#include "platform/ads/ad_network.h"
#include "services/ads/ad_types.h"

namespace quorvex::services {

/// Keeps one unit of a network stocked with an ad. After the n-th failed load in a row it tries again in 2^n seconds of
/// real time, with n capped, for as long as it takes.
class AdSlot : public Object {
public:
    struct Setup {
        platform::AdUnit unit;
        int retryCap = 5;
    };

    AdSlot(platform::AdNetwork& adNetwork, Setup slotSetup) : network(adNetwork), setup(std::move(slotSetup)) {}

    /// Does nothing while it has an ad, is loading one or waits to retry.
    void Load();
    /// Takes any report of its network and acts on its own.
    void Receive(const platform::AdReport& report);

protected:
    virtual void Request() { network.Load(Unit()); }
    virtual void OnReport(const platform::AdReport& report) {}

    const platform::AdUnit& Unit() const { return setup.unit; }
    LoadState State() const { return state; }
    void LoadNext();

    platform::AdNetwork& network;

private:
    void ScheduleRetry();
    Task<> RetryAfter(float seconds);

    Setup setup;
    LoadState state = LoadState::NotLoaded;
    int retryAttempt = 0;
    TaskHandle retry;
};

}  // namespace quorvex::services

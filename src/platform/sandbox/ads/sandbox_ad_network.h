#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"
#include "platform/ads/ad_network.h"

namespace quorvex::platform {

/// An ad network whose ads are placeholders that earn nothing. It can neither load an ad nor fill the screen with one
/// while the device is offline. Its section of `sandbox.json`, defaults first:
///
///     "start": "ok" | "never"     "load": "ok" | "noFill"     "show": "ok" | "fail"
///     "failingFormat": "any" | "Banner" | "Interstitial" | "Rewarded" | "AppOpen"
///     "reward": "beforeClose" | "afterClose"                  "adSeconds": 5
class SandboxAdNetwork : public virtual AdNetwork, public Object {
public:
    std::string Name() const override { return name; }
    void Start(std::function<void()> onStarted) override;
    void AddListener(Listener listener) override { listeners.push_back(std::move(listener)); }

    /// Its banners are always at the top.
    void CreateBanner(const AdUnit& unit, const BannerLayout&) override { ads.try_emplace(unit); }
    void HideBanner(const AdUnit& unit) override;

    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override;
    void Show(const AdUnit& unit) override;
    void Destroy(const AdUnit& unit) override;

protected:
    SandboxAdNetwork(std::string networkName, std::string sectionName)
        : name(std::move(networkName)), section(std::move(sectionName)) {}

    /// Calls the game on whichever thread this network answers on.
    virtual void Deliver(const std::function<void()>& answer) const = 0;
    virtual std::string SourceOf(const AdUnit&) const { return name; }

private:
    struct Ad {
        bool ready = false, seen = false;
        TaskHandle loading;
        Handle<Node> banner;
    };

    Task<> StartUp(std::function<void()> onStarted) const;
    Task<> Fetch(AdUnit unit);
    void ShowBanner(const AdUnit& unit);
    void ShowFullScreen(const AdUnit& unit);
    void OnClosed(const AdUnit& unit, bool watched);
    bool IsToldToFail(const char* step, std::string_view fault, AdFormat format) const;

    std::function<void()> ClickReporter(const AdUnit& unit);
    void ReportImpression(const AdUnit& unit);
    void Report(AdReport report, float delaySeconds = 0);
    Task<> Tell(AdReport report, float delaySeconds) const;

    std::string name, section;
    std::vector<Listener> listeners;
    std::map<AdUnit, Ad> ads;
};

/// The section "mediationAds". A bid always wins its auction.
class SandboxMediationNetwork final : public SandboxAdNetwork, public MediationNetwork {
public:
    SandboxMediationNetwork() : SandboxAdNetwork("Sandbox Mediation", "mediationAds") {}

    void Configure(const Options& options) override;
    void SetBid(const AdUnit& unit, const AdBid& bid) override { bids[unit] = bid; }
    void ShowDebugger() override;

private:
    void Deliver(const std::function<void()>& answer) const override { answer(); }
    std::string SourceOf(const AdUnit& unit) const override;

    std::map<AdUnit, AdBid> bids;
};

/// The section "fallbackAds".
class SandboxFallbackNetwork final : public SandboxAdNetwork, public FallbackNetwork {
public:
    SandboxFallbackNetwork() : SandboxAdNetwork("Sandbox Fallback", "fallbackAds") {}

    void Configure(const Options&) override {}

private:
    void Deliver(const std::function<void()>& answer) const override;
};

}  // namespace quorvex::platform

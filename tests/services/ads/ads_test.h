/*
 * Prepares an app run with sandbox ad networks, a bidder, a device and a screen that holds each
 * full-screen ad until a test closes it. Launch begins a new run and provides these services,
 * SetSandbox writes the settings, and StartAds hands the options to the ad manager and lets two
 * seconds pass for loading. Options therefore have to be changed before StartAds, and Launch has
 * to come before both.
 */
#pragma once

#include <fstream>

#include "core/runtime/thread_dispatcher.h"
#include "platform/reporting/analytics.h"
#include "platform/sandbox/ads/sandbox_ad_bidder.h"
#include "platform/sandbox/ads/sandbox_ad_network.h"
#include "platform/sandbox/ads/sandbox_ad_presenter.h"
#include "platform/sandbox/sandbox_device.h"
#include "services/ads/ad_manager.h"
#include "support/app_test.h"

namespace quorvex::test {

/// Keeps the stand-ins' ads for a test to look at and close.
class AdScreen final : public platform::SandboxAdPresenter {
public:
    Node& ShowBanner(platform::SandboxAd ad) override { return banners.AddChild(ad.network); }
    // Holds one ad at a time. A second is turned down and the first stays, so its onClosed is not
    // lost.
    bool ShowFullScreen(platform::SandboxAd ad) override {
        if (fullScreen) return false;
        fullScreen = std::move(ad);
        return true;
    }

    /// The network whose ad fills the screen, or nothing.
    std::string Showing() const { return fullScreen ? fullScreen->network : ""; }
    void Close(bool watched) {
        // The screen is emptied before onClosed runs, so a callback that shows another ad finds it
        // free, and closing twice reports once.
        if (const auto ad = std::exchange(fullScreen, std::nullopt)) ad->onClosed(watched);
    }
    std::vector<std::string> Banners() const {
        std::vector<std::string> networks;
        // Reads the nodes themselves, so a banner that its owner has removed drops out without the
        // screen being told.
        for (const auto& banner : banners.Children()) networks.push_back(banner->name);
        return networks;
    }

private:
    // Needs a running app when the screen is constructed, which is why Launch restarts first.
    Node& banners = App().scenes.Persistent().AddChild("Banners");
    std::optional<platform::SandboxAd> fullScreen;
};

class MockAdAnalytics : public platform::Analytics {
public:
    MOCK_METHOD(void, LogEvent, (std::string_view, const std::vector<platform::AnalyticsParameter>&), (override));
};

/// The ad stand-ins without the rest of the game.
class AdsTest : public AppTest {
protected:
    static constexpr auto kMediation = "Sandbox Mediation", kFallback = "Sandbox Fallback";

    // Member initializers run before this body, so options and analytics are ready although they
    // are declared further down.
    AdsTest() { Launch(); }

    /// Starts a new run with that `sandbox.json`.
    void Launch(std::string_view sandbox = "{}") {
        Restart();
        logLines.clear();
        SetSandbox(sandbox);
        core::ThreadDispatcher::Init();
        // Device and screen are new in each run, so a reference to either must not be kept across
        // Launch.
        Provide<platform::Device>(device = std::make_shared<platform::SandboxDevice>("id", "en", true));
        Provide<platform::SandboxAdPresenter>(screen = std::make_shared<AdScreen>());
        Provide<platform::Analytics>(analytics);
        Provide<platform::MediationNetwork>(std::make_shared<platform::SandboxMediationNetwork>());
        Provide<platform::FallbackNetwork>(std::make_shared<platform::SandboxFallbackNetwork>());
        Provide<platform::AdBidder>(std::make_shared<platform::SandboxAdBidder>());
    }

    // Replaces the whole file, so earlier settings do not linger. The temporary stream closes at
    // the end of the statement, which puts the text on disk before the next step.
    void SetSandbox(std::string_view json) { std::ofstream(folder.Path() / "sandbox.json") << json; }

    /// Starts the networks and lets them load.
    services::AdManager& StartAds() {
        services::AdManager::Instance().Init(options);
        RunFor(2);
        return services::AdManager::Instance();
    }

    services::AdManager::Options options{.adManagerSettings = services::AdManagerSettings::Load()};
    std::shared_ptr<platform::SandboxDevice> device;
    std::shared_ptr<AdScreen> screen;
    // The same mock serves each run of a test, so expectations survive Launch. NiceMock keeps
    // calls without an expectation from printing warnings.
    std::shared_ptr<MockAdAnalytics> analytics = std::make_shared<testing::NiceMock<MockAdAnalytics>>();
};

}  // namespace quorvex::test

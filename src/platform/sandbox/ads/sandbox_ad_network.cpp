/*
 * Plays the life of an ad for each unit: Load makes the unit ready after a round trip, and Show
 * then puts up a banner or uses up the readiness for a full-screen ad. Each step reads its outcome
 * from the network's section of the settings at the moment it runs. Whatever happens goes out
 * through Report and Tell to the listeners, and Deliver is the one point where a subclass picks
 * the thread.
 */
#include "platform/sandbox/ads/sandbox_ad_network.h"

#include "platform/sandbox/ads/sandbox_ad_presenter.h"
#include "platform/sandbox/another_thread.h"
#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_presenter.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

using Kind = AdReport::Kind;

constexpr float kAdSeconds = 5, kLateRewardSeconds = 0.5f;
constexpr auto kOffline = "the device is offline";

}  // namespace

void SandboxAdNetwork::Start(std::function<void()> onStarted) {
    // With "never" the callback is dropped and onStarted does not run.
    if (SandboxSettings(section).Choice("start", {"ok", "never"}) == "ok")
        StartTask(*this, StartUp(std::move(onStarted)));
}

Task<> SandboxAdNetwork::StartUp(std::function<void()> onStarted) const {
    co_await SandboxRoundTrip();
    Deliver(onStarted);
}

void SandboxAdNetwork::Load(const AdUnit& unit) {
    // One load runs at a time for a unit: a second call while the first is under way adds nothing,
    // and both callers hear of the one outcome.
    if (Ad& ad = ads[unit]; !ad.loading.IsRunning()) ad.loading = StartTask(*this, Fetch(unit));
}

// The unit is taken by value because the coroutine goes on after the caller's reference may have
// gone.
Task<> SandboxAdNetwork::Fetch(AdUnit unit) {
    co_await SandboxRoundTrip();
    // Looked up after the wait, so that no reference into the map is held while the task is
    // suspended.
    Ad& ad = ads[unit];
    // Both failures apply only to a unit without an ad. One that is still ready reports Loaded
    // again, even offline.
    if (!ad.ready && !IsDeviceOnline()) co_return Report({.kind = Kind::LoadFailed, .unit = unit, .error = kOffline});
    if (!ad.ready && IsToldToFail("load", "noFill", unit.format)) {
        co_return Report({.kind = Kind::LoadFailed, .unit = unit, .error = "no fill"});
    }
    ad.ready = true;
    Report({Kind::Loaded, unit});
}

bool SandboxAdNetwork::IsReady(const AdUnit& unit) const {
    const auto found = ads.find(unit);
    return found != ads.end() && found->second.ready;
}

void SandboxAdNetwork::Show(const AdUnit& unit) {
    unit.format == AdFormat::Banner ? ShowBanner(unit) : ShowFullScreen(unit);
}

void SandboxAdNetwork::ShowBanner(const AdUnit& unit) {
    Ad& ad = ads[unit];
    // Unlike a full-screen ad, a banner that is not ready is passed over without a DisplayFailed
    // report, and showing one that is already up changes nothing.
    if (!ad.ready || ad.banner) return;
    ad.banner = Service<SandboxAdPresenter>().ShowBanner({.network = name, .onClicked = ClickReporter(unit)});
    // A banner stays ready after it is shown, so it can be hidden and shown again without another
    // load. The seen flag keeps that from counting as a second impression; only Destroy, which
    // erases the entry, starts the count afresh.
    if (!std::exchange(ad.seen, true)) ReportImpression(unit);
}

void SandboxAdNetwork::HideBanner(const AdUnit& unit) {
    if (const auto banner = std::exchange(ads[unit].banner, nullptr)) banner->Destroy();
}

void SandboxAdNetwork::ShowFullScreen(const AdUnit& unit) {
    const auto fail = [&](const char* why) { Report({.kind = Kind::DisplayFailed, .unit = unit, .error = why}); };
    // Readiness is used up before the other checks, so an attempt that fails because the device is
    // offline also costs the ad, and the unit has to be loaded again.
    if (!std::exchange(ads[unit].ready, false)) return fail("no ad is loaded");
    if (!IsDeviceOnline()) return fail(kOffline);
    if (IsToldToFail("show", "fail", unit.format)) return fail("sandbox.json says so");
    const bool shown = Service<SandboxAdPresenter>().ShowFullScreen({
        .format = unit.format,
        .network = name,
        .seconds = SandboxSettings(section).Get("adSeconds", kAdSeconds),
        .onClicked = ClickReporter(unit),
        .onClosed = WhileAlive(*this, [this, unit](bool watched) { OnClosed(unit, watched); }),
    });
    if (!shown) return fail("another ad is on the screen");
    Report({Kind::Displayed, unit});
    ReportImpression(unit);
}

void SandboxAdNetwork::OnClosed(const AdUnit& unit, bool watched) {
    // Only a rewarded ad whose countdown had ended earns the reward. With "afterClose" its report
    // waits half a second while Closed is sent without delay, so a listener meets a reward that
    // comes after the close. With "beforeClose" neither is delayed and Rewarded is started first.
    if (watched && unit.format == AdFormat::Rewarded) {
        const bool late = SandboxSettings(section).Choice("reward", {"beforeClose", "afterClose"}) == "afterClose";
        Report({.kind = Kind::Rewarded, .unit = unit, .amount = 1, .currency = "reward"},
               late ? kLateRewardSeconds : 0);
    }
    Report({Kind::Closed, unit});
}

void SandboxAdNetwork::Destroy(const AdUnit& unit) {
    // The erase has to come last: HideBanner and the line after it both use ads[unit], which would
    // bring an erased entry back.
    HideBanner(unit);
    ads[unit].loading.Stop();
    ads.erase(unit);
}

// Both settings must agree for a step to fail. With "show" set to "fail" and "failingFormat" to
// "Rewarded", a rewarded ad fails to show while an interstitial goes through.
bool SandboxAdNetwork::IsToldToFail(const char* step, std::string_view fault, AdFormat format) const {
    const SandboxSettings settings(section);
    const auto failing = settings.Choice("failingFormat", {"any", "Banner", "Interstitial", "Rewarded", "AppOpen"});
    return settings.Choice(step, {"ok", fault}) == fault && (failing == "any" || failing == NameOf(format));
}

std::function<void()> SandboxAdNetwork::ClickReporter(const AdUnit& unit) {
    return WhileAlive(*this, [this, unit] { Report({Kind::Clicked, unit}); });
}

void SandboxAdNetwork::ReportImpression(const AdUnit& unit) {
    // Each impression is followed by a Paid report of 0 USD, so listeners for revenue are called
    // although nothing is earned.
    Report({Kind::Impression, unit});
    Report({.kind = Kind::Paid, .unit = unit, .amount = 0, .currency = "USD"});
}

void SandboxAdNetwork::Report(AdReport report, float delaySeconds) {
    // The source is settled before any delay, so a bid set while the report is waiting does not
    // change whom it names.
    report.source = SourceOf(report.unit);
    StartTask(*this, Tell(std::move(report), delaySeconds));
}

Task<> SandboxAdNetwork::Tell(AdReport report, float delaySeconds) const {
    co_await WaitForRealSeconds(delaySeconds);
    // A copy, since a listener may add another.
    Deliver([&report, told = listeners] {
        for (const Listener& listener : told) listener(report);
    });
}

void SandboxMediationNetwork::Configure(const Options& options) {
    LogInfo("{}: consent {}, do not sell {}", Name(), options.hasUserConsent, options.doNotSell);
}

void SandboxMediationNetwork::ShowDebugger() {
    Service<SandboxPresenter>().ShowDialog({.name = "SandboxMediationDebugger",
                                            .title = {"MEDIATION", "ARACILIK"},
                                            .text = {"This stand-in has no networks behind it to inspect.",
                                                     "Bu deneme ekranının ardında incelenecek bir ağ yok."},
                                            .closeCaption = {"CLOSE", "KAPAT"}},
                                           [](bool) {});
}

std::string SandboxMediationNetwork::SourceOf(const AdUnit& unit) const {
    const auto bid = bids.find(unit);
    // A bid that brought only an error has no response, so the ad is credited to the network
    // itself, just as when no bid was set. A response of "Sandbox Bidder" becomes the source as it
    // stands.
    return bid == bids.end() ? Name() : bid->second.response.value_or(Name());
}

// The listeners run off the calling thread, which is blocked until they return. That wait is also
// what lets Tell hand over its report by reference.
void SandboxFallbackNetwork::Deliver(const std::function<void()>& answer) const {
    CallFromAnotherThread(answer);
}

}  // namespace quorvex::platform

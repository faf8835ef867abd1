/*
 * Runs the consent step at startup and decides when the ad routine may be called. The step updates
 * the consent information, shows the form if one is required, and reaches InitAdManager as soon as
 * ads are allowed or something fails. InitAdManager may be entered more than once, and a flag lets
 * only the first call through. The same consent status, together with the region, decides which
 * privacy screen the settings button opens.
 */
#include "services/consent/tarvel_gdpr_manager.h"

#include <array>

#include "core/runtime/thread_dispatcher.h"
#include "platform/ads/consent_service.h"
#include "services/consent/custom_gdpr.h"
#include "services/consent/tarvel_gdpr_utilities.h"

namespace quorvex::services {
namespace {

using platform::ConsentService;
using platform::ConsentStatus;
using Answer = Promise<ConsentService::Error>;

constexpr auto DoNotSellKey = "com.tarvelgdpr.doNotSell";
constexpr auto kHashedTestDeviceId = "7CABC26091542CA9A232B196AE71A633";

// The names must stay in the order of the enum, as the value is used as an index; at() throws for
// one beyond the array.
std::string_view NameOf(TarvelGdprType type) {
    constexpr std::array kNames{"Default", "Custom", "None"};
    return kNames.at(static_cast<std::size_t>(type));
}

/// Waits for the consent service, and logs its error after `heading`.
Task<bool> Fails(Answer answer, std::string_view heading) {
    const ConsentService::Error error = co_await answer;
    if (error) LogError("{}{}", heading, *error);
    co_return error.has_value();
}

Task<> LoadAndShowPrivacyOptions() {
    auto& consent = Service<ConsentService>();
    // A form that is already available is shown without loading. If loading fails, the error is
    // logged and nothing is shown.
    if (!consent.IsFormAvailable()) {
        const Answer loaded;
        consent.LoadForm(loaded);
        if (co_await Fails(loaded, "Loading consent form with error: ")) co_return;
    }
    const Answer dismissed;
    consent.ShowPrivacyOptionsForm(dismissed);
    co_await Fails(dismissed, "Show privacy options form with error: ");
}

}  // namespace

TarvelGdprManager::TarvelGdprManager(Setup setup)
    : SingletonBehaviour(core::kLongLivedManager), customGdpr(std::move(setup.customGdpr)) {}

TarvelGdprManager& TarvelGdprManager::Instance() {
    // An instance made here has no notice, so opening and closing it do nothing.
    if (TarvelGdprManager* found = Find()) return *found;
    return App().scenes.Persistent().AddChild("TarvelGdprManager").Add<TarvelGdprManager>(Setup{});
}

void TarvelGdprManager::Init(std::function<void()> initAdManagerRoutine) {
    // Stored before the step starts, because the step ends by calling it.
    initAdManager = std::move(initAdManagerRoutine);
    StartTask(RunConsentStep());
    CloseCustomGdpr();
}

Task<> TarvelGdprManager::RunConsentStep() {
    auto& consent = Service<ConsentService>();
    const Answer updated, dismissed;
    consent.Update({.underAgeOfConsent = false, .testDevicesInEea = {kHashedTestDeviceId}}, updated);
    // A failed update does not hold the ads back: the routine runs, and no form is shown.
    if (co_await Fails(updated, "==> TarvelGdprManager FormError: ")) co_return co_await InitAdManager();

    consent.LoadAndShowFormIfRequired(dismissed);
    // Consent from an earlier run may already allow ads, so they start without waiting for the
    // form to be dismissed.
    if (consent.CanRequestAds()) co_await InitAdManager();
    const bool failed = co_await Fails(dismissed, "==> LoadAndShowConsentFormIfRequired FormError: ");
    // After the early start above, this second call only logs the type again. Otherwise it is the
    // one that starts the ads, once the form has settled the matter.
    if (failed || consent.CanRequestAds()) co_return co_await InitAdManager();
    endedWithoutAds = true;
}

Task<> TarvelGdprManager::InitAdManager() {
    const TarvelGdprType type = co_await GdprType();
    LogWarning("==> {}", NameOf(type));
    // Check and set are one step with no wait between them, so of two calls that both waited for
    // the type only one goes on.
    if (std::exchange(isInitAdManagerCalled, true)) co_return;
    // The action is run later by the dispatcher, so it is guarded against the manager having been
    // destroyed by then.
    core::ThreadDispatcher::AddAction(WhileAlive(*this, [this] {
        if (initAdManager) initAdManager();
    }));
}

bool TarvelGdprManager::IsDoNotSell() {
    return App().preferences.GetInt(DoNotSellKey) == 1;
}

void TarvelGdprManager::SetIsDoNotSell(bool doNotSell) {
    // Writes only a real change, so setting the toggle to its stored value costs no write.
    if (doNotSell != IsDoNotSell()) App().preferences.SetInt(DoNotSellKey, doNotSell ? 1 : 0);
}

Task<TarvelGdprType> TarvelGdprManager::GdprType() {
    const ConsentStatus status = Service<ConsentService>().Status();
    if (status == ConsentStatus::Obtained) co_return TarvelGdprType::Default;
    // The region matters only when the service says that consent is not required. Any other status
    // that is not Obtained gives None without a lookup.
    if (status != ConsentStatus::NotRequired) co_return TarvelGdprType::None;
    const bool custom = co_await TarvelGdprUtilities::IsCustomGdprRegion();
    co_return custom ? TarvelGdprType::Custom : TarvelGdprType::None;
}

void TarvelGdprManager::ShowPrivacyOptionsForm() {
    Instance().StartTask(LoadAndShowPrivacyOptions());
}

void TarvelGdprManager::OpenCustomGdpr() {
    if (const auto& notice = Instance().customGdpr) notice->Open();
}

void TarvelGdprManager::CloseCustomGdpr() {
    if (const auto& notice = Instance().customGdpr) notice->Close();
}

}  // namespace quorvex::services

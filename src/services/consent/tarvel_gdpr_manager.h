#pragma once

#include "core/runtime/singleton_behaviour.h"

namespace quorvex::services {

class CustomGdpr;

/// Which privacy screen applies: the consent service's form, the game's own notice, or none.
enum class TarvelGdprType { Default, Custom, None };

/// Settles the player's privacy choices, and starts the ads when they allow it.
class TarvelGdprManager final : public core::SingletonBehaviour<TarvelGdprManager> {
public:
    struct Setup {
        /// Optional.
        Handle<CustomGdpr> customGdpr;
    };

    explicit TarvelGdprManager(Setup setup);

    /// Makes one, without a notice, where there is none.
    static TarvelGdprManager& Instance();

    /// Runs the consent step. However often it runs, the routine is called at most once in a run: when ads are allowed,
    /// or when the step fails.
    void Init(std::function<void()> initAdManagerRoutine);
    /// A consent step has come to its end without allowing ads.
    bool HasEndedWithoutAds() const { return endedWithoutAds; }

    /// The ads read it when they start, so a change counts from the next run.
    static bool IsDoNotSell();
    static void SetIsDoNotSell(bool doNotSell);

    /// May have to look the region up first.
    static Task<TarvelGdprType> GdprType();
    static void ShowPrivacyOptionsForm();
    static void OpenCustomGdpr();
    static void CloseCustomGdpr();

private:
    Task<> RunConsentStep();
    Task<> InitAdManager();

    Handle<CustomGdpr> customGdpr;
    std::function<void()> initAdManager;
    bool isInitAdManagerCalled = false, endedWithoutAds = false;
};

}  // namespace quorvex::services

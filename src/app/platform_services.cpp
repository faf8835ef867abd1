/*
 * Registers a sandbox object for each platform interface. `Provide` files the object under the
 * type in angle brackets, and users fetch it by that type through `Service`, without naming the
 * sandbox class. Game's constructor calls this after it has provided the device and before it
 * loads the first scene. Of the options, only `opensLinks` has an effect here.
 */
#include "app/platform_services.h"

#include "engine/engine.h"
#include "platform/sandbox/ads/sandbox_ad_bidder.h"
#include "platform/sandbox/ads/sandbox_ad_network.h"
#include "platform/sandbox/ads/sandbox_consent_service.h"
#include "platform/sandbox/notifications/sandbox_notifications.h"
#include "platform/sandbox/notifications/sandbox_push_messaging.h"
#include "platform/sandbox/outbound/sandbox_link_opener.h"
#include "platform/sandbox/outbound/sandbox_share_sheet.h"
#include "platform/sandbox/outbound/sandbox_store_review.h"
#include "platform/sandbox/reporting/sandbox_analytics.h"
#include "platform/sandbox/reporting/sandbox_attribution.h"
#include "platform/sandbox/reporting/sandbox_social_network.h"
#include "platform/sandbox/sandbox_geolocation.h"
#include "platform/sandbox/sandbox_haptics.h"
#include "platform/sandbox/sandbox_remote_config.h"
#include "platform/sandbox/store/sandbox_services_layer.h"
#include "platform/sandbox/store/sandbox_store.h"
#include "scenes/sandbox/sandbox_screens.h"

namespace quorvex::app {

void ProvidePlatformServices(const GameOptions& options) {
    // One object fills both presenter roles. Two separate calls to `make_shared` would give the
    // ads and the other sandbox services different screens objects.
    const auto screens = std::make_shared<scenes::SandboxScreens>();
    Provide<platform::SandboxPresenter>(screens);
    Provide<platform::SandboxAdPresenter>(screens);
    // The interface has to be spelled out here and below. Left to deduction, as in Game's call for
    // ServerAccess, the type would be that of the sandbox class, and a lookup by interface would
    // not find it.
    Provide<platform::MediationNetwork>(std::make_shared<platform::SandboxMediationNetwork>());
    Provide<platform::FallbackNetwork>(std::make_shared<platform::SandboxFallbackNetwork>());
    Provide<platform::AdBidder>(std::make_shared<platform::SandboxAdBidder>());
    Provide<platform::ConsentService>(std::make_shared<platform::SandboxConsentService>());
    Provide<platform::Haptics>(std::make_shared<platform::SandboxHaptics>());
    // FirebaseController activates this object after a fetch, and FirebaseRemoteConfigValues reads
    // the tunables from it.
    Provide<platform::RemoteConfig>(std::make_shared<platform::SandboxRemoteConfig>());
    Provide<platform::Analytics>(std::make_shared<platform::SandboxAnalytics>());
    Provide<platform::Attribution>(std::make_shared<platform::SandboxAttribution>());
    Provide<platform::SocialNetwork>(std::make_shared<platform::SandboxSocialNetwork>());
    Provide<platform::Geolocation>(std::make_shared<platform::SandboxGeolocation>());
    Provide<platform::LocalNotifications>(std::make_shared<platform::SandboxNotifications>());
    Provide<platform::PushMessaging>(std::make_shared<platform::SandboxPushMessaging>());
    Provide<platform::ServicesLayer>(std::make_shared<platform::SandboxServicesLayer>());
    Provide<platform::Store>(std::make_shared<platform::SandboxStore>());
    Provide<platform::StoreReview>(std::make_shared<platform::SandboxStoreReview>());
    Provide<platform::ShareSheet>(std::make_shared<platform::SandboxShareSheet>());
    // The opener gets the function that launches a link, or null when the run must leave the
    // desktop's browser alone, as it does by default.
    Provide<platform::LinkOpener>(std::make_shared<platform::SandboxLinkOpener>(
        options.opensLinks ? platform::SandboxLinkOpener::LaunchOnDesktop : nullptr));
}

}  // namespace quorvex::app

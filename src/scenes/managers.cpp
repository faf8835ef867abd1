/*
 * Creates the managers that outlive single scenes, at most one set at a time. BuildManagers
 * prepares the thread dispatcher and the booster logging first, then instantiates one "Managers"
 * node in the persistent scene, with AddManagers filling it.
 */
#include "scenes/managers.h"

#include "core/back_press/back_press_manager.h"
#include "core/connectivity/internet_connection_checker.h"
#include "core/runtime/thread_dispatcher.h"
#include "flow/camera/camera_manager.h"
#include "flow/feedback/audio_manager.h"
#include "flow/game_manager.h"
#include "scenes/consent/consent_screens.h"
#include "services/ads/my_ad_manager.h"
#include "services/analytics/adjust_controller.h"
#include "services/analytics/firebase_events_logger.h"
#include "services/notifications/my_notification_manager.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/my_iap_manager.h"

namespace quorvex::scenes {
namespace {

// All of them exist before the first creation hook runs. Hooks and state changes reach them in this order.
void AddManagers(Node& managers) {
    managers.AddChild("GameManager").Add<flow::GameManager>();
    managers.AddChild("InternetConnectionChecker").Add<core::InternetConnectionChecker>();
    managers.AddChild("BackPressManager").Add<core::BackPressManager>();
    managers.AddChild("AudioManager").Add<flow::AudioManager>();
    managers.AddChild("CameraManager").Add<flow::CameraManager>();
    managers.AddChild("AdjustController").Add<services::AdjustController>({.appToken = "quorvex-development"});
    managers.AddChild("MyAdManager").Add<services::MyAdManager>(services::AdManagerSettings::Load());
    // The consent manager gets the "Managers" node itself, stretched, where the others get a child
    // made here.
    BuildConsentManager(managers.Stretch());
    managers.AddChild("MyNotificationManager").Add<services::MyNotificationManager>();
    managers.AddChild("IAPManager").Add<services::IAPManager>(services::IAPCatalogItems::Load());
    managers.AddChild("MyIAPManager").Add<services::MyIAPManager>();
}

}  // namespace

void BuildManagers() {
    // More than one scene may call this. Without the check a second call would add another set of
    // managers and subscribe the logger again, so each booster use would be logged twice.
    if (flow::GameManager::IsInstanceAlive()) return;
    core::ThreadDispatcher::Init();
    // Bound to the lifetime of the app and not of a scene, so logging goes on when scenes change.
    core::Booster::OnUsed().Subscribe(App().lifetime, services::FirebaseEventsLogger::LogBoosterUsage);
    App().scenes.Persistent().Instantiate("Managers", AddManagers);
}

}  // namespace quorvex::scenes

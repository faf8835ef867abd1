/*
 * Starts the services layer and turns the outcome into a bool.
 */
#include "services/purchases/services_initializer.h"

#include "engine/engine.h"
#include "platform/store/services_layer.h"

namespace quorvex::services {

Task<bool> ServicesInitializer::InitAsync() {
    auto& layer = Service<platform::ServicesLayer>();
    if (layer.CurrentState() == platform::ServicesLayer::State::Initialized) {
        LogError("The services layer is already initialized");
        co_return false;
    }
    // A standard exception is logged and becomes false, so the caller has a result to check
    // instead of an error to catch.
    try {
        co_await layer.Initialize("production");
        co_return true;
    } catch (const std::exception& error) {
        LogError("InitAsync() --> {}", error.what());
        co_return false;
    }
}

}  // namespace quorvex::services

#pragma once

#include "core/runtime/singleton_behaviour.h"

namespace quorvex::core {

/// Holds the game's one connectivity flag: whether the device reaches any network. The flag is read on first use, and
/// again every few seconds of game time for as long as this component exists.
class InternetConnectionChecker final : public SingletonBehaviour<InternetConnectionChecker> {
public:
    static constexpr float kConnectionCheckIntervalInSeconds = 5;

    InternetConnectionChecker() : SingletonBehaviour({.dontDestroyOnLoad = true}) {}

    static bool InternetConnectionON();
    /// Raised with the new value.
    static Event<bool>& OnInternetConnectionChanged();

private:
    void OnUpdate() override;

    float timer = 0;
};

}  // namespace quorvex::core

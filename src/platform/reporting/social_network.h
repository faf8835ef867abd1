#pragma once

#include <functional>

namespace quorvex::platform {

/// A social network that wants to know when the game is opened.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    /// `finished` runs later on the main thread, whether or not the start worked. `visibilityChanged` runs when a
    /// screen of the network covers or uncovers the game.
    virtual void Initialize(std::function<void()> finished, std::function<void(bool gameShown)> visibilityChanged) = 0;
    virtual void ReportActivation() = 0;
};

}  // namespace quorvex::platform

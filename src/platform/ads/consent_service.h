#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvex::platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    bool underAgeOfConsent = false;
    /// The hashed ids of the developers' phones, which are treated as if they were in the European Economic Area.
    std::vector<std::string> testDevicesInEea;
};

/// Knows whether the law asks for the player's consent to ads, asks for it, and remembers the answer.
class ConsentService {
public:
    using Error = std::optional<std::string>;
    /// Called once, on any thread.
    using Completion = std::function<void(Error)>;

    virtual ~ConsentService() = default;

    virtual void Update(const ConsentRequest& request, Completion onUpdated) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    /// Forgets the region and the player's answer. For tests only.
    virtual void Reset() = 0;

    /// Completes when the form has been dismissed, or when none is needed.
    virtual void LoadAndShowFormIfRequired(Completion onDismissed) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual void LoadForm(Completion onLoaded) = 0;
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
};

}  // namespace quorvex::platform

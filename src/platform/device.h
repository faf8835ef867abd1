#pragma once

#include <string>

namespace quorvex::platform {

/// What the game asks about the phone that it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// Stays the same across reinstalls. It is a login's only credential: never log it whole.
    virtual std::string UniqueIdentifier() const = 0;
    /// The user's language as a two-letter code, such as "en".
    virtual std::string Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual bool IsNetworkReachable() const = 0;
};

}  // namespace quorvex::platform

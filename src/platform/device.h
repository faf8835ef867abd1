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
    /// What stands between the whole part of a number and its fraction where the user lives, such as "," in Turkey.
    /// A device that knows the user's region should say; this one goes by the language.
    virtual char DecimalSeparator() const;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual bool IsNetworkReachable() const = 0;
};

}  // namespace quorvex::platform

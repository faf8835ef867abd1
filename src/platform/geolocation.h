#pragma once

#include <string>

#include "engine/async/task.h"

namespace quorvex::platform {

struct IPInfo {
    /// A country code such as "US", and a region's name such as "California".
    std::string country, region;
};

/// Tells from its network address roughly where the device is.
class Geolocation {
public:
    virtual ~Geolocation() = default;

    /// Throws, saying why, when no readable answer comes within a few seconds.
    virtual engine::Task<IPInfo> Locate() = 0;
};

}  // namespace quorvex::platform

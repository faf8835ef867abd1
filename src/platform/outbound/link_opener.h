#pragma once

#include <string>

namespace quorvex::platform {

/// Hands an address to whichever app deals with it. Only a pause of the game shows that one took over.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    /// An empty address opens nothing, and neither does one that points at a local file.
    virtual void Open(std::string address) = 0;
};

}  // namespace quorvex::platform

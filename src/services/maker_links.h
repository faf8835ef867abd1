#pragma once

#include <string>

namespace quorvex::services {

/// Where the game's maker is found, from data/maker_links.json. A link that is left empty opens nothing.
struct MakerLinks {
    std::string privacyPolicy, termsOfUse, helpMail;
    /// The game's name in the store.
    std::string applicationId;

    static MakerLinks Load();
};

}  // namespace quorvex::services

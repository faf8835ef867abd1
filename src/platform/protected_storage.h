#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/preference_store.h"

namespace quorvex::platform {

/// Secrets, such as session tokens, kept in the preference store under AES-GCM. The key is random for each install and
/// lies in a file of the data folder that only the user can read, so a copy of the preferences gives nothing away.
class ProtectedStorage {
public:
    static constexpr std::string_view kKeyFileName = "storage.key";

    ProtectedStorage(engine::PreferenceStore& store, const std::filesystem::path& dataDir);

    /// A value that was changed, moved to another name or written under a lost key reads as missing.
    std::optional<std::string> Get(std::string_view name) const;

    /// When no key can be made, that is logged and the name is left without a value: nothing is stored in the clear.
    void Set(std::string_view name, std::string_view value);
    void Delete(std::string_view name);

private:
    std::optional<std::string> ReadKey() const;
    std::string CreateKey() const;

    engine::PreferenceStore& preferences;
    std::filesystem::path keyFile;
};

}  // namespace quorvex::platform

/*
 * Keeps secrets in the preference store as Base64 of AES-GCM sealed bytes, with the key in a
 * private file outside that store. Reading needs both the key file and the entry; writing makes a
 * key when none can be read. The entry's name is the seal's context, so a value moved under
 * another name does not open.
 */
#include "platform/protected_storage.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "platform/base64.h"
#include "platform/crypto.h"

namespace quorvex::platform {
namespace {

/// The file is private from its first moment, which a stream and a later change of permissions cannot promise.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content) {
    // O_EXCL refuses an existing file, so an old one has to go first.
    std::filesystem::remove(file);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());
    const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content);
    if (close(descriptor) != 0 || !written) throw std::system_error(errno, std::generic_category(), file.string());
}

}  // namespace

ProtectedStorage::ProtectedStorage(engine::PreferenceStore& store, const std::filesystem::path& dataDir)
    : preferences(store), keyFile(dataDir / kKeyFileName) {}

std::optional<std::string> ProtectedStorage::Get(std::string_view name) const {
    const auto key = ReadKey();
    const auto sealed = DecodeBase64(preferences.GetString(name));
    return key && sealed ? Unseal(*key, name, *sealed) : std::nullopt;
}

void ProtectedStorage::Set(std::string_view name, std::string_view value) {
    try {
        const auto key = ReadKey();
        preferences.SetString(name, EncodeBase64(Seal(key ? *key : CreateKey(), name, value)));
    } catch (const std::exception& error) {
        engine::LogError("\"{}\" cannot be stored safely: {}", name, error.what());
        // Otherwise Get could go on returning the former value after a failed Set.
        Delete(name);
    }
}

void ProtectedStorage::Delete(std::string_view name) {
    preferences.DeleteKey(name);
}

std::optional<std::string> ProtectedStorage::ReadKey() const {
    std::string key(kSecretKeyBytes, '\0');
    // A file shorter than 32 bytes makes the read fail and counts as no key.
    if (!std::ifstream(keyFile, std::ios::binary).read(key.data(), std::ssize(key))) return std::nullopt;
    return key;
}

// Replaces the key file, so values sealed under a former key no longer open. The key is returned
// only once it is written, so nothing gets sealed under a key that was not kept.
std::string ProtectedStorage::CreateKey() const {
    std::string key = SecureRandomBytes(kSecretKeyBytes);
    WritePrivateFile(keyFile, key);
    return key;
}

}  // namespace quorvex::platform

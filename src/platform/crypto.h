#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvex::platform {

constexpr size_t kSecretKeyBytes = 32;

/// Unpredictable bytes for keys. Secrets never come from the game's dice, which a seed repeats.
std::string SecureRandomBytes(size_t count);

/// A random GUID in its hyphenated form of 36 characters, as unpredictable as a key.
std::string NewGuid();

std::string HmacSha256(std::string_view key, std::string_view message);

/// Compares in a time that does not tell where the two differ.
bool SecretsEqual(std::string_view left, std::string_view right);

/// Encrypts with AES-256-GCM under a fresh nonce. The context is not stored, but Unseal must be given the same.
std::string Seal(std::string_view key, std::string_view context, std::string_view plain);

/// Gives nothing when the key or the context is another one, or a bit has changed.
std::optional<std::string> Unseal(std::string_view key, std::string_view context, std::string_view sealed);

}  // namespace quorvex::platform

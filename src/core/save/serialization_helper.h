#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/save/crypto.h"
#include "core/save/gzip.h"
#include "platform/json_text.h"

namespace quorvex::core {

/// Writes and reads a value as JSON, plain or in the secure text form: JSON, gzip, Base64, cipher, Base64.
/// Reading throws when any step fails. A record joins in by having `to_json` and `from_json`.
template <typename T>
class SerializationHelper {
public:
    static std::string Serialize(const T& value, bool encrypt) {
        return encrypt ? CompressAndEncryptData(SerializeAsJson(value)) : SerializeAsJson(value);
    }

    static std::string SerializeAsJson(const T& value) {
        return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    static std::string CompressAndEncryptData(std::string_view json) {
        return json.empty() ? "" : Crypto::Encrypt(GZip::CompressData(json));
    }

    static T Deserialize(std::string_view text, bool decrypt) {
        if (text.empty()) throw std::invalid_argument("dataToDeserialize cannot be null or empty!");
        return platform::JsonAs<T>(Parse(text, decrypt));
    }

    /// Members that the text lacks keep their values.
    static void DeserializeInto(std::string_view text, T& target, bool decrypt) {
        if (!text.empty()) Parse(text, decrypt).get_to(target);
    }

    static void CloneObject(T& target, const T& source) { Json(source).get_to(target); }

private:
    using Json = platform::OrderedJson;

    static Json Parse(std::string_view text, bool decrypt) {
        return decrypt ? platform::ParseJson(GZip::DecompressData(Crypto::Decrypt(text))) : platform::ParseJson(text);
    }
};

/// Shorthands for the secure text form.
struct SerializationExtensions {
    template <typename T>
    static std::string Serialize(const T& value) {
        return SerializationHelper<T>::Serialize(value, true);
    }

    template <typename T>
    static T Deserialize(std::string_view text) {
        return SerializationHelper<T>::Deserialize(text, true);
    }
};

}  // namespace quorvex::core

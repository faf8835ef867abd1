// The input is tried as each layer of the secure text form, under sound outer layers: blind changes never pass a
// cipher.

#include "core/save/serialization_helper.h"
#include "fuzz/fuzz.h"
#include "platform/base64.h"

namespace quorvex::fuzz {

using core::Crypto;
using core::GZip;

void Check(std::string_view input) {
    Require(GZip::DecompressData(Crypto::Decrypt(Crypto::Encrypt(GZip::CompressData(input)))) == input,
            "any bytes come back as they went in");

    const std::string base64 = platform::EncodeBase64(input);
    for (const std::string& stored : {std::string(input), base64, Crypto::Encrypt(input), Crypto::Encrypt(base64)}) {
        const auto text = Accepted([&] { return GZip::DecompressData(Crypto::Decrypt(stored)); });
        Require(!text || text->size() <= GZip::kLargestInflatedBytes, "nothing inflates beyond the limit");
    }
    if (const auto plain = Accepted([&] { return Crypto::Decrypt(base64); })) {
        Require(Crypto::Encrypt(*plain) == base64, "only what the cipher made deciphers");
    }
}

}  // namespace quorvex::fuzz

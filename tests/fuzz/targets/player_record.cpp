// The input is the JSON of the player's record, as it stands behind the cipher.

#include "core/player/encrypted_data_container.h"
#include "core/save/serialization_helper.h"
#include "fuzz/fuzz.h"

namespace quorvex::fuzz {

void Check(std::string_view input) {
    using Json = core::SerializationHelper<core::EncryptedDataContainer>;
    // Any standard exception counts as a refusal here, and a refused record ends the check.
    auto record = Accepted([&] { return Json::Deserialize(input, false); });
    if (!record) return;

    Require(record->Money.Amount() >= 0 && record->Gem.Amount() >= 0 && record->Life.Amount() >= 0,
            "no amount is negative");
    // The input is parsed again to compare with what was written; a missing list falls back to an
    // empty value and the loop does nothing.
    for (const auto& id : platform::ParseJson(input).value("playedMainLevelIDs", platform::OrderedJson())) {
        Require(id.is_number_integer() && record->PlayedMainLevelIDs().contains(platform::JsonAs<int>(id)),
                "a played level is read as it is written");
    }
    const std::string saved = Json::SerializeAsJson(*record);
    // The second save is compared with the first, not with the input, whose layout may differ.
    Require(Json::SerializeAsJson(Json::Deserialize(saved, false)) == saved, "what was loaded survives a save");
}

}  // namespace quorvex::fuzz

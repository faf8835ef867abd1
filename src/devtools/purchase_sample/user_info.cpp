/*
 * Copies the account and the wallet into the sample's record of the player, and turns the server's
 * creation time into local time.
 */
#include "devtools/purchase_sample/user_info.h"

#include "core/time/stored_date.h"

namespace quorvex::devtools::purchase_sample {

void UserInfo::Update(const platform::Account& account) {
    Id = account.id;
    UserName = account.username;
    CreateTime = account.createTime;
}

void UserInfo::Update(const UserInfo& other) {
    UserName = other.UserName;
    CreateTime = other.CreateTime;
}

void UserInfo::UpdateProductInfos(ProductMap products) {
    ProductInfoDict = std::move(products);
    const auto need = [this](const std::string& key) {
        if (!ProductInfoDict.contains(key)) throw std::runtime_error(fmt::format("The wallet lacks \"{}\"", key));
        return ProductInfoDict.at(key);
    };
    // The six look-ups finish before the assignment, so when one throws, ReadOnlyProductInfos
    // keeps its former values although the map is already the new one.
    ReadOnlyProductInfos = {.AdRemove = need("ad_remove"),
                            .UnlockAllCharacters = need("unlock_all_characters"),
                            .Gem = need("gem"),
                            .LifePoint = need("life_point"),
                            .Vip = need("vip"),
                            .Vip2 = need("vip2")};
}

std::optional<std::chrono::local_seconds> UserInfo::CreateTimeLocal() const {
    // Cuts the fraction and the zone mark: a time ending in 10:20:30.5Z is parsed up to 10:20:30.
    // Text with neither is parsed whole. With a UTC offset of two hours the result is 12:20:30.
    const auto created = core::ParseStoredDate(CreateTime.substr(0, CreateTime.find_first_of(".Z")));
    if (!created) return std::nullopt;
    return std::chrono::local_seconds(std::chrono::floor<std::chrono::seconds>(created->time_since_epoch())) +
           App().clock.UtcOffset();
}

std::string UserInfo::ToString() const {
    return fmt::format("id: {}, username: {}", Id, UserName);
}

}  // namespace quorvex::devtools::purchase_sample

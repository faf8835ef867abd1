/*
 * Keeps each player's items as rows in SQLite and handles them in memory as one map. Load fills
 * that map with the sample products at zero and lays the stored rows over them; Products turns it
 * into JSON. Apply changes its own copy and writes only once every amount has passed, so a refused
 * change leaves the table as it was.
 */
#include "platform/sandbox/backend/wallet_store.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace quorvex::platform {
namespace {

// These numbers are stored in wallet_items and sent as ProductType, so changing one would alter
// the meaning of rows already saved.
enum class ItemType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct Item {
    ItemType type = ItemType::Consumable;
    /// A count, 0 or 1 for something owned, or a subscription's expiry in seconds since 1970.
    std::int64_t value = 0;
};

using Items = std::map<std::string, Item>;

constexpr std::array<std::pair<const char*, ItemType>, 6> kSampleProducts{{
    {"ad_remove", ItemType::NonConsumable},
    {"unlock_all_characters", ItemType::NonConsumable},
    {"gem", ItemType::Consumable},
    {"life_point", ItemType::Consumable},
    {"vip", ItemType::Subscription},
    {"vip2", ItemType::Subscription},
}};

/// The metadata of a change holds this under the id of an item that is a subscription.
constexpr std::string_view kSubscriptionMark = "2";
// The six sample products count too, which leaves room for 94 others.
constexpr size_t kMaxItems = 100;

Items Load(engine::SqliteDatabase& database, const std::string& userId) {
    Items items;
    for (const auto& [id, type] : kSampleProducts) items[id].type = type;
    auto row = database.Query("SELECT item, type, value FROM wallet_items WHERE owner_id = ?", userId);
    while (row.Step()) items[row.Text(0)] = {ItemType(row.Integer(1)), row.Integer(2)};
    return items;
}

// A subscription's amount is its new expiry and replaces the old one; other amounts are added.
// Buying an owned item again stays at 1, but taking away one not owned gives -1, which Apply
// refuses.
std::int64_t ValueAfter(const Item& item, int amount) {
    if (item.type == ItemType::Subscription) return amount;
    // The sum is 64 bits wide, so it can pass the range of an int and be caught by the check in
    // Apply.
    const std::int64_t sum = item.value + amount;
    return item.type == ItemType::NonConsumable ? std::min<std::int64_t>(sum, 1) : sum;
}

}  // namespace

nlohmann::json WalletStore::Products(const std::string& userId) {
    nlohmann::json products;
    for (const auto& [id, item] : Load(database, userId)) {
        products[id] = {{"Id", id}, {"ProductType", int(item.type)}, {"Value", item.value}};
    }
    return products;
}

bool WalletStore::Apply(const std::string& userId, const WireObject& change) {
    const WireObject amounts = change.Object("changeSet");
    const WireObject notes = change.Object("metadata");
    Items items = Load(database, userId);
    for (const auto& amount : amounts.Json().items()) {
        const std::string& id = amount.key();
        // An id not seen before starts here as a consumable with a value of 0.
        Item& item = items[id];
        // The type has to be set before ValueAfter, which would otherwise add the expiry to the
        // old value.
        if (notes.Text(id) == kSubscriptionMark) item.type = ItemType::Subscription;
        item.value = ValueAfter(item, amounts.Int(id));
        if (item.value < 0 || !std::in_range<int>(item.value) || items.size() > kMaxItems) return false;
    }
    // Sample products the change did not touch are written as well, with their zeros.
    for (const auto& [id, item] : items) {
        database.Execute("INSERT OR REPLACE INTO wallet_items VALUES (?, ?, ?, ?)", userId, id, int(item.type),
                         item.value);
    }
    return true;
}

}  // namespace quorvex::platform

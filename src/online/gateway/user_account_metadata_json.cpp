#include "online/gateway/remote_call.h"
#include "online/gateway/user_account_metadata.h"

namespace quorvex::online {
namespace {

// Far beyond any play, and far enough from the ends of the types for the game to go on counting.
constexpr int kLargestCount = 1'000'000'000;
constexpr std::int64_t kMostMoney = 1'000'000'000'000'000;

/// Calls `visit` with the name and the field of each member, in the wire's order.
void ForEachMember(auto& snapshot, auto visit) {
    visit("dataVersion", snapshot.dataVersion);
    visit("version", snapshot.version);
    visit("tier_no", snapshot.tier_no);
    visit("money", snapshot.money);
    visit("gem", snapshot.gem);
    visit("life", snapshot.life);
    visit("streak_point", snapshot.streak_point);
    visit("trophyCount", snapshot.trophyCount);
    visit("previousTier", snapshot.previousTier);
    visit("hintBooster", snapshot.hintBooster);
    visit("timeBooster", snapshot.timeBooster);
    visit("guessBooster", snapshot.guessBooster);
    visit("totalLevelsPlayed", snapshot.totalLevelsPlayed);
    visit("leagueUnlocked", snapshot.leagueUnlocked);
}

template <std::integral Number>
constexpr std::int64_t Largest() {
    return std::same_as<Number, int> ? kLargestCount : kMostMoney;
}

template <std::integral Number>
void ReadMember(const platform::WireObject& object, std::string_view name, Number& field) {
    if (!object.Has(name)) return;
    const std::int64_t largest = Largest<Number>();
    const std::int64_t number = object.Int64(name);
    if (number < -largest || number > largest) throw platform::WireError(fmt::format("\"{}\" is out of range", name));
    field = static_cast<Number>(number);
}

void ReadMember(const platform::WireObject& object, std::string_view name, std::string& field) {
    field = object.OptionalText(name).value_or(field);
}

}  // namespace

UserAccountMetadata UserAccountMetadata::FromJson(std::string_view json, UserAccountMetadata fallback) {
    const auto object = platform::WireObject::Parse(json.empty() ? "{}" : json);
    UserAccountMetadata snapshot = std::move(fallback);
    snapshot.dataVersion = 0;
    ForEachMember(snapshot, [&](std::string_view name, auto& field) { ReadMember(object, name, field); });
    return snapshot;
}

std::string UserAccountMetadata::ToJson() const {
    platform::OrderedJson json;
    // What is sent stays within what is read back, or the account's copy could never be read again.
    ForEachMember(*this, [&]<typename Field>(const char* name, const Field& field) {
        if constexpr (std::integral<Field>) {
            json[name] = std::clamp<std::int64_t>(field, -Largest<Field>(), Largest<Field>());
        } else {
            json[name] = field;
        }
    });
    return WritePayload(json);
}

}  // namespace quorvex::online

/*
 * Keeps a real amount, a displayed amount and the part held back from the display, and raises an
 * event when either amount changes. Additions saturate, and setting the real amount stops at zero.
 * Changing the real amount does not move the display by itself: that takes Reveal, ShowEverything,
 * EqualizeFakeToReal or SetFakeAmount.
 */
#include "core/player/currency.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "core/extensions/saturating.h"

namespace quorvex::core {
namespace {

void Change(std::int64_t& field, std::int64_t value, const Event<int, int>& changed) {
    if (field == value) return;
    // The field is set before the event, so a listener that reads the currency sees the new value.
    const std::int64_t old = std::exchange(field, value);
    changed.Raise(static_cast<int>(old), static_cast<int>(value));
}

/// A saved amount is never below zero. One that is missing or negative is damage: read as 0, it would go on to
/// overwrite the account's copy.
std::optional<std::int64_t> StoredAmount(const platform::OrderedJson& json, const char* name) {
    const auto member = platform::RequireObject(json).find(name);
    if (member == json.end() || member->is_null()) return std::nullopt;
    const auto amount = platform::JsonAs<std::int64_t>(*member);
    if (amount < 0) throw std::runtime_error(fmt::format("its \"{}\" is {}, below zero", name, amount));
    return amount;
}

}  // namespace

void Currency::SetAmount(std::int64_t value) {
    const std::int64_t kept = std::max<std::int64_t>(value, 0);
    // Before the event, so that a listener that brings the display up to date sees what is held back.
    unshown = std::min(unshown, kept);
    Change(amount, kept, OnCurrencyChanged);
}

std::int64_t Currency::Add(std::int64_t change) {
    const std::int64_t before = amount;
    SetAmount(SaturatingAdd(before, change));
    // The change that took effect: at 5, Add(-8) stops at 0 and answers -5.
    return amount - before;
}

std::int64_t Currency::AddUnshown(std::int64_t change) {
    const std::int64_t changed = Add(change);
    // At 100 with nothing held back, a rise of 20 gives 120 with 20 held; a fall of 30 then gives
    // 90 with 0 held.
    unshown = std::clamp<std::int64_t>(SaturatingAdd(unshown, changed), 0, amount);
    return changed;
}

void Currency::Reveal(std::int64_t part) {
    // A negative part reveals nothing, and one larger than what is held reveals all of it.
    unshown -= std::clamp<std::int64_t>(part, 0, unshown);
    EqualizeFakeToReal();
}

void Currency::ShowEverything() {
    unshown = 0;
    EqualizeFakeToReal();
}

void Currency::SetFakeAmount(std::int64_t value) {
    Change(fakeAmount, value, OnFakeCurrencyChanged);
}

void to_json(platform::OrderedJson& json, const Currency& currency) {
    json = {{"_amount", currency.amount},
            {"OnFakeCurrencyChanged", platform::OrderedJson::object()},
            {"OnCurrencyChanged", platform::OrderedJson::object()},
            {"Amount", currency.amount},
            {"FakeAmount", currency.fakeAmount}};
}

void from_json(const platform::OrderedJson& json, Currency& currency) {
    // Either name is enough, but both are checked, so a negative value under one throws even if
    // the other is good.
    const auto field = StoredAmount(json, "_amount"), property = StoredAmount(json, "Amount");
    if (!field && !property) throw std::runtime_error("it holds no amount");
    std::int64_t fakeAmount = currency.fakeAmount;
    platform::ReadJsonMember(json, "FakeAmount", fakeAmount);
    // The reading is done by now, so a record that throws leaves the currency as it was. "Amount"
    // wins where the two differ.
    currency.SetAmount(property ? *property : *field);
    currency.SetFakeAmount(fakeAmount);
}

}  // namespace quorvex::core

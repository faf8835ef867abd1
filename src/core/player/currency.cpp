#include "core/player/currency.h"

#include <algorithm>

#include "core/extensions/saturating.h"

namespace quorvex::core {
namespace {

void Change(std::int64_t& field, std::int64_t value, const Event<int, int>& changed) {
    if (field == value) return;
    const std::int64_t old = std::exchange(field, value);
    changed.Raise(static_cast<int>(old), static_cast<int>(value));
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
    return amount - before;
}

std::int64_t Currency::AddUnshown(std::int64_t change) {
    const std::int64_t changed = Add(change);
    unshown = std::clamp<std::int64_t>(SaturatingAdd(unshown, changed), 0, amount);
    return changed;
}

void Currency::Reveal(std::int64_t part) {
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
    std::int64_t amount = currency.amount, fakeAmount = currency.fakeAmount;
    platform::ReadJsonMember(json, "_amount", amount);
    platform::ReadJsonMember(json, "Amount", amount);
    platform::ReadJsonMember(json, "FakeAmount", fakeAmount);
    currency.SetAmount(amount);
    currency.SetFakeAmount(fakeAmount);
}

}  // namespace quorvex::core

#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "platform/json_text.h"

namespace quorvex::core {

/// Money, gems or lives: the real amount, and the "fake" one on display, which animations bring up to it.
class Currency {
public:
    explicit Currency(std::int64_t initial = 0) : amount(initial), fakeAmount(initial) {}

    std::int64_t Amount() const { return amount; }
    /// Stops at zero, and leaves the displayed amount alone.
    void SetAmount(std::int64_t value);
    std::int64_t FakeAmount() const { return fakeAmount; }
    void SetFakeAmount(std::int64_t value);
    void EqualizeFakeToReal() { SetFakeAmount(amount); }

    /// The old and the new amount, cut to 32 bits: to show one, read it from the currency.
    Event<int, int> OnCurrencyChanged, OnFakeCurrencyChanged;

    friend void to_json(platform::OrderedJson& json, const Currency& currency);
    friend void from_json(const platform::OrderedJson& json, Currency& currency);

private:
    std::int64_t amount, fakeAmount;
};

}  // namespace quorvex::core

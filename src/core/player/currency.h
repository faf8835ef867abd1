#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "platform/json_text.h"

namespace quorvex::core {

/// Money, gems or lives: the real amount, and the "fake" one on display, which animations bring up to it.
///
/// A reward is the player's, and saved, before its flight reaches the counter. Until then it is held back from the
/// display as unshown, and whatever brings the display up to date leaves it out: the display never runs ahead of
/// what has arrived, while a change that nothing flies in shows at once.
class Currency {
public:
    explicit Currency(std::int64_t initial = 0) : amount(initial), fakeAmount(initial) {}

    std::int64_t Amount() const { return amount; }
    /// Stops at zero, and leaves the displayed amount alone. A fall below what is unshown takes it from the unshown.
    void SetAmount(std::int64_t value);
    std::int64_t FakeAmount() const { return fakeAmount; }
    void SetFakeAmount(std::int64_t value);
    /// Shows the real amount, less what is still on its way.
    void EqualizeFakeToReal() { SetFakeAmount(amount - unshown); }

    /// Changes the real amount alone, and answers by how much: less than asked where it stops at zero or the top.
    std::int64_t Add(std::int64_t change);
    /// The same, with a rise held back from the display until Reveal brings it in. A fall takes back first what is
    /// held, so that it undoes a rise.
    std::int64_t AddUnshown(std::int64_t change);
    /// Shows up to `part` of what is held back.
    void Reveal(std::int64_t part);
    /// What is held back.
    std::int64_t Unshown() const { return unshown; }
    /// For a record taken from elsewhere: shows all of it, and nothing is held back for the flights of before.
    void ShowEverything();

    /// The old and the new amount, cut to 32 bits: to show one, read it from the currency.
    Event<int, int> OnCurrencyChanged, OnFakeCurrencyChanged;

    friend void to_json(platform::OrderedJson& json, const Currency& currency);
    friend void from_json(const platform::OrderedJson& json, Currency& currency);

private:
    std::int64_t amount, fakeAmount;
    /// Not saved: a record read back has nothing in flight.
    std::int64_t unshown = 0;
};

}  // namespace quorvex::core

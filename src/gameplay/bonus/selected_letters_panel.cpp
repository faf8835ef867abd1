/*
 * Builds two rows of letter slots when a bonus level starts, then fills them as letters are given
 * or chosen. Given letters go in first, and key presses take the next slot whose label is empty.
 */
#include "gameplay/bonus/selected_letters_panel.h"

#include <algorithm>

#include "core/ui/pop_in_out.h"

namespace quorvex::gameplay {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void SelectedLettersPanel::OnCreate() {
    Events().BonusLevelInitEvent.Subscribe(*this, &SelectedLettersPanel::InitSelectedLetters);
    Events().KeyboardButtonPressedEvent.Subscribe(
        *this, [this](core::LetterObj key, core::KeyboardMode mode, core::ButtonType) {
            if (key.letter == Letter::None) return;
            if (mode == core::KeyboardMode::ConsonantInput) AddConsonantLetter(key.letter);
            if (mode == core::KeyboardMode::VowelInput) AddVowelLetter(key.letter);
        });
}

void SelectedLettersPanel::InitSelectedLetters() {
    std::vector<Letter> consonants, vowels;
    for (const Letter given : Attributes().InitialLetterArray()) {
        auto& kind = core::IsVowelLetter(given) ? vowels : consonants;
        // A letter given twice is listed, and gets a slot, once.
        if (given != Letter::None && std::ranges::count(kind, given) == 0) kind.push_back(given);
    }
    consonantSlots = AddSlots(*parts.consonantText, consonants.size(), Attributes().numberOfConsonantSelection);
    vowelSlots = AddSlots(*parts.vowelText, vowels.size(), Attributes().numberOfVowelSelections);
    // Both lists are reversed so that vowels fill from the right yet keep their order. With A and
    // E given and two choices, E takes the fourth slot and A the third, leaving the first two for
    // the player.
    std::ranges::reverse(vowelSlots);
    std::ranges::reverse(vowels);
    for (const Letter given : consonants) AddConsonantLetter(given);
    for (const Letter given : vowels) AddVowelLetter(given);
}

SelectedLettersPanel::Slots SelectedLettersPanel::AddSlots(Node& row, std::size_t given, int choices) const {
    // A phase ends with a choice, so even a budget of none allows one.
    Slots slots(given + static_cast<std::size_t>(std::max(choices, 1)));
    for (auto& slot : slots) slot = parts.slotPrefab(row);
    return slots;
}

void SelectedLettersPanel::FillSlot(const Slots& slots, Letter letter) {
    const auto vacant = std::ranges::find_if(slots, [](const auto& slot) { return slot->Text().empty(); });
    // In a full row the letter is dropped without a sign.
    if (vacant == slots.end()) return;
    (*vacant)->SetText(core::ToString(letter));
    core::PopIn(*(*vacant)->GetNode().Parent(), kPopSeconds);
}

}  // namespace quorvex::gameplay

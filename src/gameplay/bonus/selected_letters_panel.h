#pragma once

#include <vector>

#include "gameplay/bonus/bonus_level_component.h"

namespace quorvex::gameplay {

/// Lists the letters that came with a bonus level and those that the player chose, with an empty slot for each choice
/// still to make. Consonants fill their row from the left and vowels theirs from the right.
class SelectedLettersPanel final : public BonusLevelComponent {
public:
    struct Setup {
        /// The two rows.
        Handle<Node> consonantText, vowelText;
        /// Adds a slot, and gives the label of its tile. The tile is the label's parent, and is inactive.
        Template<Label> slotPrefab;
    };

    explicit SelectedLettersPanel(Setup setup) : parts(std::move(setup)) {}

private:
    /// In the order in which they fill.
    using Slots = std::vector<Handle<Label>>;

    void OnCreate() override;
    void InitSelectedLetters();
    Slots AddSlots(Node& row, std::size_t given, int choices) const;
    void AddConsonantLetter(Letter letter) const { FillSlot(consonantSlots, letter); }
    void AddVowelLetter(Letter letter) const { FillSlot(vowelSlots, letter); }
    static void FillSlot(const Slots& slots, Letter letter);

    Setup parts;
    Slots consonantSlots, vowelSlots;
};

}  // namespace quorvex::gameplay

/*
 * Shows one money effect at a time, picked by two numbers that the component keeps: the kind of
 * motion, read from the toggles, and the item, given by the buttons. A change of either goes
 * through ShowEffect, which clears the old effect and caption colour before it sets the new ones.
 */
#include "devtools/test_scripts/show_money.h"

#include <array>

namespace quorvex::devtools {

void ShowMoney::ToggleGroup_Change() {
    constexpr std::array<std::string_view, 6> kTypeNames{"Toggle Falling",      "Toggle Explode A -1",
                                                         "Toggle Explode A -2", "Toggle Explode A -3",
                                                         "Toggle Explode A -4", "Toggle Explode B"};
    for (const auto& toggle : parts.tgGroup->Toggles()) {
        const auto named = std::ranges::find(kTypeNames, toggle->GetNode().name);
        // A name's place in kTypeNames is its kind of motion, so that list must keep the order of
        // `effectObjects`.
        if (toggle->IsOn() && named != kTypeNames.end()) moneyType = static_cast<int>(named - kTypeNames.begin());
    }
    ShowEffect(moneyIndex);
}

void ShowMoney::ShowEffect(int index) {
    HideVFX();
    ResetTextColor();
    moneyIndex = index;
    // With moneyType 2 and index 3 this is 3 + 2 * 4 - 1 = 10, the third effect of the third kind.
    parts.effectObjects.at(index + moneyType * kEffectsPerType - 1)->SetActive(true);
    parts.buttonText.at(index - 1)->color = parts.chosenColor;
}

void ShowMoney::HideVFX() const {
    for (const auto& effect : parts.effectObjects) effect->SetActive(false);
}

void ShowMoney::ResetTextColor() const {
    for (const auto& text : parts.buttonText) text->color = parts.defaultColor;
}

}  // namespace quorvex::devtools

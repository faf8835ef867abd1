#pragma once

#include <vector>

#include "devtools/widgets/toggle_group.h"

namespace quorvex::devtools {

/// A showcase of money effects: toggles choose the kind of motion, and four buttons what flies.
class ShowMoney final : public Component {
public:
    static constexpr int kEffectsPerType = 4;

    struct Setup {
        /// Four for each kind of motion.
        std::vector<Handle<Node>> effectObjects;
        std::vector<Handle<Label>> buttonText;
        Handle<Node> objWindzone;
        Handle<ToggleGroup> tgGroup;
        Color defaultColor = Color::Hex(0x323232), chosenColor = Color::Hex(0xFF0000);
    };

    explicit ShowMoney(Setup setup) : parts(std::move(setup)) {}

    void ToggleGroup_Change();
    /// Counts from 1.
    void ShowEffect(int index);
    void HideVFX() const;
    void ResetTextColor() const;
    void SwitchWindzone(bool on) const { parts.objWindzone->SetActive(on); }

private:
    Setup parts;
    int moneyType = 0, moneyIndex = 1;
};

}  // namespace quorvex::devtools

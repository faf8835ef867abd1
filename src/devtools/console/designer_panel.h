#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/runtime/singleton_behaviour.h"
#include "flow/content/bot_attribute_set.h"
#include "flow/test_parameters_so.h"

namespace quorvex::devtools {

/// Floats over the game: opens any level by its id, tells which one is current, and sets the tier of the opponents
/// that are seated from then on. Its second page sets the test parameters. Once made it is only ever hidden.
class DesignerPanel final : public core::SingletonBehaviour<DesignerPanel> {
public:
    using Tier = flow::BotDifficicultyTierEnum;

    struct ParameterToggle {
        Handle<Toggle> toggle;
        bool flow::TestParametersSO::*parameter;
    };

    /// A button that steps a test parameter on to its next value at each press, and names the one in force.
    template <typename Value>
    struct ParameterStepper {
        Handle<Button> button;
        Handle<Label> valueText;
        Value flow::TestParametersSO::*parameter;
        /// Each value with its name, in the order of the steps.
        std::vector<std::pair<Value, std::string>> values;
    };

    struct Setup {
        Handle<Node> selectionPanel, debugPanel;
        Handle<Label> levelID, levelQuote;
        Handle<TextInput> levelIdInput;
        Handle<Button> openLevelButton, closeButton, openDebugPanelButton, backButton;
        Handle<Graphic> openLevelGraphic;
        Handle<Toggle> enableBotSelectionToggle, easyBotToggle, regularBotToggle, difficultBotToggle;
        std::vector<ParameterToggle> parameterToggles;
        ParameterStepper<gameplay::BotDecision> botTestDecision;
        ParameterStepper<gameplay::SlotWheelUnitType> botTestSpinWheelUnit;
        Handle<TextInput> testLevelAttributesID;
    };

    explicit DesignerPanel(Setup setup) : parts(std::move(setup)) {}

    void EnableHidePanel(bool show);
    void UpdateContents();
    /// Answers whether a level has the typed id.
    Task<bool> OpenSelectedLevel();

private:
    void OnInstanceCreate() override;
    void OnEnable() override { UpdateContents(); }

    void BindButtons();
    void BindToggles();
    void ShowDebugPanel(bool show) const;
    void ApplyBotSelection() const;

    Setup parts;
    bool BotSelectionON = false;
    Tier selectedBotDifficulty = Tier::Easy;
};

}  // namespace quorvex::devtools

#pragma once

#include "core/runtime/singleton_behaviour.h"
#include "flow/state/state_handler.h"
#include "level_ui/hud/hud_look.h"

namespace quorvex::level_ui {

class CurrencyIndicator;

/// The strip of lives, gems and money with the settings button over the menu, and the burger button over a level.
/// Without an instance the static calls have nothing to show, and positions are the centre of the screen.
class Hud final : public core::SingletonBehaviour<Hud>, public flow::IStateHandler {
public:
    enum class HudButtons { SettingsButton, BurgerMenuButton, LifeButton, GemButton, MoneyButton };

    struct Setup {
        Handle<Canvas> canvas;
        /// The canvas's order while indicators are brought in front of the popups.
        int frontSortingOrder = 0;
        Handle<CurrencyIndicator> lifeIndicator, gemIndicator, moneyIndicator;
        /// The lives' own place in the drawing order, which follows the HUD's until they are lifted over the popups.
        Handle<Canvas> lifeCanvas;
        Handle<Button> settingsButton, burgerMenuButton, lifeButton, gemButton, moneyButton;
        /// Holds the settings and the burger button.
        Handle<Node> settingsButtonRoot;
        Handle<Node> burgerMenuReference;
        /// Where an indicator makes its short visit over a level.
        Handle<Node> visitReference;
    };

    explicit Hud(Setup setup) : SingletonBehaviour({.duplicateDestroysNode = true}), parts(std::move(setup)) {}

    /// In the world: of a button, or of a currency's icon.
    static Vec2 GetIndicatorPosition(HudButtons type);
    /// In the world: where the burger menu opens.
    static Vec2 GetBurgerMenuPos();

    static void SetIndicatorsState(bool life, bool gem, bool money);
    /// What is shown now, or is on its way in, so that whatever changes the HUD for a while can give it back.
    static HudLook CurrentLook();
    static void Show(HudLook look);
    /// Shows what the screen under the HUD asks for: over a level no counters, over the menu those of the page in
    /// sight and the gear on Home. This is the one place that says so. Over a level the burger button is the level's.
    static void FollowScreen();
    /// Shows the chosen indicators over the popups. Choosing none puts the HUD back in its place.
    static void TakeFrontOrHideSpecificIndicator(bool life, bool gem, bool money);
    /// While a popup sells lives, the lives and their clock stand over its veil; the rest of the HUD stays beneath.
    static void LiftLivesOverPopups(bool on);
    /// Pulses a currency's indicator; anything but lives and gems means money.
    static void HighlightIndicator(HudButtons type);
    /// Over a level, which has no indicators, shows one for as long as a reward takes to fly in.
    static void ShowBrieflyOverLevel(HudButtons type);
    /// The button stays hidden over a level that has been decided, whoever asks for it.
    static void EnableHideSettingsButton(bool on);
    static void EnableDisableCanvas(bool on);

    /// These two work without an instance.
    static bool UnlimitedLife();
    static void GiveUnlimitedLife(int minutes);

private:
    void OnInstanceCreate() override;
    void OnEnable() override { RefreshLifeButton(); }
    void OnStart() override;
    void OnGameStateEnter(flow::GameStates fromState, flow::GameStates toState,
                          const flow::TransitionInfoPtr& info) override;

    static void ShowWhatTheScreenAsks(flow::GameStates state);
    void BindButtons();
    void RefreshLifeButton();
    Task<> Visit(Handle<CurrencyIndicator> indicator);
    void EndVisit();
    CurrencyIndicator& IndicatorOf(HudButtons type) const;

    Setup parts;
    std::optional<int> tempCanvasSortingOrder;
    TaskHandle visit;
    Handle<CurrencyIndicator> visitor;
    Vec2 visitorsHome{0};
};

}  // namespace quorvex::level_ui

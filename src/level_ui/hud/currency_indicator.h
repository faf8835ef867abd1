#pragma once

#include "core/player/currency.h"

namespace quorvex::level_ui {

/// A counter that shows the displayed amount of one currency for as long as it is enabled.
class CurrencyIndicator : public Component {
public:
    struct Setup {
        Handle<Label> currencyText;
        Handle<Image> currencyIcon;
        /// Optional.
        Handle<Node> effect;
        /// What swells when the amount changes: the whole indicator when none is given. Indicators that stand close
        /// together swell a part of themselves, so as not to cover each other.
        Handle<Node> pulseTarget;
        /// What the swell scales its target to before it settles back.
        float pulseScale = 1.25f;
    };

    explicit CurrencyIndicator(Setup setup)
        : currencyText(std::move(setup.currencyText)),
          currencyIcon(std::move(setup.currencyIcon)),
          effect(std::move(setup.effect)),
          pulseTarget(std::move(setup.pulseTarget)),
          pulseScale(setup.pulseScale) {}

    virtual core::Currency& Currency() const = 0;

    /// In the world, as it is when the indicator is at its full size.
    Vec2 GetCurrencyIconPosition() const;
    /// Grows in or shrinks away.
    void EnableHidePanel(bool on);
    /// Shown, or on its way in.
    bool IsShown() const { return GetNode().IsActive() && !hiding.IsActive(); }
    /// Swells for a moment, unless it is hidden or on its way there.
    void Pulse();
    void EnableEffects(bool on);

protected:
    /// Subclasses that override these two call them.
    void OnEnable() override;
    void OnDisable() override { textListener.Cancel(); }
    virtual void SetText();

    Handle<Label> currencyText;
    Handle<Image> currencyIcon;

private:
    Handle<Node> effect, pulseTarget;
    float pulseScale;
    Subscription textListener;
    Tween growing, hiding, pulsing;
};

}  // namespace quorvex::level_ui

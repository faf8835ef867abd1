/*
 * Shows one currency's displayed amount and scales the indicator in and out. The text follows the
 * amount that has been revealed, not the real one, so it can climb as rewards land. Growing and
 * hiding are kept as separate tweens, and a pulse without a target of its own takes over the
 * growing one.
 */
#include "level_ui/hud/currency_indicator.h"

#include "core/extensions/extension_methods.h"

namespace quorvex::level_ui {
namespace {

constexpr float kShowSeconds = 0.35f;
constexpr float kPulseSeconds = 0.15f;

}  // namespace

Vec2 CurrencyIndicator::GetCurrencyIconPosition() const {
    // Flights start while the indicator is still growing in.
    const Vec2 scale = std::exchange(GetNode().scale, Vec2{1});
    // Measured at full size: at half scale, an icon 40 units from the node's origin would seem
    // only 20 away. The scale is put back before returning.
    const Vec2 position = currencyIcon->GetNode().WorldPosition();
    GetNode().scale = scale;
    return position;
}

void CurrencyIndicator::EnableHidePanel(bool on) {
    if (on == IsShown()) return;
    growing.Kill();
    // A hide that was left running would deactivate the indicator after it had been called back.
    hiding.Kill();
    if (on) {
        SetActive(true);
        growing = tween::Scale(GetNode(), 1, kShowSeconds).SetEase(Ease::OutBack);
    } else {
        hiding = tween::Scale(GetNode(), 0, kShowSeconds).SetEase(Ease::InBack);
        hiding.OnComplete(*this, [this] { SetActive(false); });
    }
}

void CurrencyIndicator::Pulse() {
    if (!IsShown()) return;
    // The whole indicator's swell takes the place of its growing in, and ends at its full size just the same.
    Tween& tween = pulseTarget ? pulsing : growing;
    Node& target = pulseTarget ? *pulseTarget : GetNode();
    // Pulses in quick succession replace one another, and each ends at scale 1, so the swelling
    // never adds up.
    tween.Kill();
    tween = Sequence(*this)
                .Append(tween::Scale(target, pulseScale, kPulseSeconds).SetEase(Ease::OutBack))
                .Append(tween::Scale(target, 1, kPulseSeconds).SetEase(Ease::InBack));
}

void CurrencyIndicator::EnableEffects(bool on) {
    if (effect) effect->SetActive(on);
}

void CurrencyIndicator::OnEnable() {
    // The event reports later changes only, so the current amount is written first.
    SetText();
    textListener = Currency().OnFakeCurrencyChanged.Subscribe(*this, &CurrencyIndicator::SetText);
}

void CurrencyIndicator::SetText() {
    currencyText->SetText(core::ExtensionMethods::KiloFormat(Currency().FakeAmount()));
}

}  // namespace quorvex::level_ui

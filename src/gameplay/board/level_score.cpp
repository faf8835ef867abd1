/*
 * Credits and charges contestants as letters open, and keeps the money text in step. OnCreate ties
 * the level's events to payments, charges and refreshes. Pay credits the money at once, but for
 * the player the coins fly first: the amount counts as in the air until Land takes it off share by
 * share, so the text climbs as they arrive. Other contestants see the new sum immediately.
 */
#include "gameplay/board/level_score.h"

#include "core/extensions/extension_methods.h"
#include "gameplay/board/board_rules.h"
#include "gameplay/board/letter_socket2.h"
#include "level_ui/hud/currency_animator.h"

namespace quorvex::gameplay {
namespace {

constexpr float kBounceSeconds = 0.15f, kHoldAfterLossSeconds = 2;

}  // namespace

void LevelScore::OnCreate() {
    parts.scoreText->SetText("0");
    Bus().UpdateScoreText = WhileAlive(*this, std::bind_front(&LevelScore::UpdateText, this));
    Bus().AnimateMoney = WhileAlive(*this, [this](int amount, Vec2 spawn, int unitCountDefault, bool calculateCounts) {
        const int coins = calculateCounts ? board_rules::CoinCount(amount, unitCountDefault) : unitCountDefault;
        // At least one coin, because the amount is later divided by the count.
        Pay(Level().CurrentContestant(), amount, spawn, std::max(coins, 1));
    });

    MainLevelEvents& events = Events();
    events.MainLevelInitEvent.Subscribe(*this, [this] { UpdateText(false, Level().Player()); });
    events.SpinButtonPressedEvent.Subscribe(*this, [this] { EnableDisableObj(false); });
    events.PlayerSlotWheelResultActionEvent.Subscribe(*this, [this] { EnableDisableObj(true); });
    events.ConsonantLetterRevealedEvent.Subscribe(*this, [this](const CheckResult& result, const LetterSocket2& cell) {
        PayForCell(*result.opener, result.singleScore, cell);
    });
    events.VowelLetterRevealedEvent.Subscribe(*this, [this](const VowelCheckResult& result, const LetterSocket2& cell) {
        // A vowel that earns nothing gives 0 here, and Pay then returns without any animation.
        PayForCell(*result.opener, board_rules::EarningsPerCell(result), cell);
    });
    events.DisplayVowelCheckResult.Subscribe(*this, &LevelScore::ChargeVowel);
    events.NextRoundEvent.Subscribe(*this, [this](const Contestant& contestant) {
        EnableDisableObj(true);  // A spin whose penalty is waived ends here, without its slot taking effect.
        UpdateText(false, contestant);
    });
    events.FailEvent.Subscribe(*this, [this] {
        BounceHighlightPanel(kBounceSeconds, kHoldAfterLossSeconds);
        // Not animated, because an animated update would replace the long hold just started with a
        // short bounce.
        UpdateText(false, Level().Player());
    });
}

void LevelScore::UpdateText(bool animate, const Contestant& whose) {
    // Only the address is kept, and Land reads it later, so the contestant must outlive its time
    // on display.
    shown = &whose;
    // With 1200 owned and 500 still flying, the text shows 700. The floor matters when money is
    // spent during the flight: 300 owned with 500 in the air shows 0, not -200.
    const int money = whose.IsPlayer() ? std::max(0, whose.CurrentMoney() - moneyInTheAir) : whose.CurrentMoney();
    parts.scoreText->SetText(core::ExtensionMethods::KiloFormat(money));
    if (animate) BounceHighlightPanel(kBounceSeconds, 0);
}

void LevelScore::BounceHighlightPanel(float transitionDuration, float waitDuration) {
    bounce.Kill();
    bounce = Sequence(*this)
                 .Append(tween::Scale(GetNode(), parts.bounceScale, transitionDuration).SetEase(Ease::OutBack))
                 .AppendInterval(waitDuration)
                 .Append(tween::Scale(GetNode(), 1, transitionDuration).SetEase(Ease::InBack));
}

void LevelScore::PayForCell(Contestant& opener, int amount, const LetterSocket2& cell) {
    Pay(opener, amount, cell.GetNode().WorldPosition(), board_rules::CoinCount(amount));
}

void LevelScore::Pay(Contestant& earner, int amount, Vec2 spawnPosition, int coins) {
    if (amount <= 0) return;
    // Credited before the coins fly, so the rules see the full sum at once and only the text lags.
    earner.AddMoney(amount);
    earner.IsPlayer() ? AnimateMoney(amount, spawnPosition, coins) : UpdateText(true, earner);
}

void LevelScore::ChargeVowel(const VowelCheckResult& result) {
    const int price = board_rules::VowelCharge(result);
    if (price == 0) return;
    result.opener->AddMoney(-price);
    UpdateText(true, *result.opener);
}

void LevelScore::AnimateMoney(int amount, Vec2 spawnPosition, int coins) {
    const auto landing = [this](int share) { return WhileAlive(*this, [this, share] { Land(share); }); };
    // Raised before the flight starts, so that a refresh in the meantime does not show the money
    // early.
    moneyInTheAir += amount;
    // Whole division leaves a rest, which lands separately: 2000 over 3 coins is 666 a coin and a
    // rest of 2. The shares must add up to the amount, or the text would stay off by the
    // difference.
    level_ui::CurrencyAnimator::InLevelAnimateMoney(coins, spawnPosition, GetNode().WorldPosition(),
                                                    landing(amount / coins), landing(amount % coins));
}

void LevelScore::Land(int amount) {
    moneyInTheAir -= amount;
    // An empty rest causes no bounce. While another contestant is shown, the landing is still
    // counted but the text is left alone.
    if (amount > 0 && shown && shown->IsPlayer()) UpdateText(true, *shown);
}

}  // namespace quorvex::gameplay

/*
 * Grants currencies and boosters and shows them as a Batch of flying icons. Start files the batch,
 * Launch sends its icons out one after another, and each Fly that lands calls Batch::Arrive, which
 * runs the callbacks and brings a part onto the display. The last arrival shows the remainder and
 * saves. The batch's unitsToArrive is the shared measure of what is outstanding: landing
 * everything early runs it down to zero, and icons still in the air then end without counting
 * again.
 */
#include "level_ui/hud/currency_animator.h"

#include <algorithm>

#include "core/config/constants.h"
#include "core/player/player_record.h"
#include "flow/feedback/audio_manager.h"
#include "level_ui/hud/hud.h"

namespace quorvex::level_ui {
namespace {

using core::PlayerData;

constexpr float kSecondsBetweenUnits = 0.15f;
constexpr float kWidestHopAngle = 45;
constexpr float kInLevelJumpScale = 0.5f;

/// One callback's failure must not cost the player what the next would grant.
void Call(const CurrencyAnimator::Callback& callback) {
    if (callback) Guarded("a flying reward", callback);
}

void Grant(core::Currency& currency, int amount) {
    if (amount > 0) core::AddToRecord(currency, amount);
}

/// Spins the unit and tosses it upwards.
Tween Hop(Node& unit, const CurrencyAnimator::JumpAttributes& jump, float stdDistance) {
    Random& dice = App().effectDice;
    const float distance = dice.Range(jump.minJumpDistance, jump.maxJumpDistance) * stdDistance;
    const float power = dice.Range(jump.minJumpPower, jump.maxJumpPower);
    tween::Rotate(unit, static_cast<float>(dice.Range(0, 359)), jump.jumpTime);
    const float angle = Radians(dice.Range(-kWidestHopAngle, kWidestHopAngle));
    // Angle 0 points straight up. At 45 degrees the direction is about (-0.71, 0.71), up and to
    // the left, and at -45 it is up and to the right.
    const Vec2 landing = unit.position + Vec2{-std::sin(angle), std::cos(angle)} * distance;
    return tween::Jump(unit, landing, power, jump.jumpTime * dice.Range(0.5f, 1.5f)).SetUnscaled();
}

Tween Curve(Node& unit, Vec2 end, const CurrencyAnimator::FlyAttributes& fly, float stdDistance) {
    const Vec2 leaving = unit.WorldPosition() + Vec2{fly.controlPointDistance * stdDistance, 0};
    const Vec2 arriving = end - Vec2{0, fly.controlPointDistance2 * stdDistance};
    return tween::Bezier(unit, leaving, arriving, end, fly.floatingTime).SetEase(fly.ease).SetUnscaled();
}

}  // namespace

void CurrencyAnimator::AnimateGem(int amount, int eachUnitAmount, Vec2 spawnPosition) {
    // The grant comes first, so the amount is in the record whatever becomes of the flight, and
    // the arrivals have something held back to reveal.
    Grant(PlayerData::EncryptedDataContainerInstance().Gem, amount);
    ShowGrantedGem(amount, eachUnitAmount, spawnPosition);
}

void CurrencyAnimator::ShowGrantedGem(int amount, int eachUnitAmount, Vec2 spawnPosition) {
    FlyCurrency({.currency = &PlayerData::EncryptedDataContainerInstance().Gem, .eachUnit = eachUnitAmount}, amount,
                &Setup::gemSprite, spawnPosition, Hud::GetIndicatorPosition(Hud::HudButtons::GemButton));
}

void CurrencyAnimator::AnimateMoney(int amount, int eachUnitAmount, Vec2 spawnPosition) {
    Grant(PlayerData::EncryptedDataContainerInstance().Money, amount);
    ShowGrantedMoney(amount, eachUnitAmount, spawnPosition);
}

void CurrencyAnimator::ShowGrantedMoney(int amount, int eachUnitAmount, Vec2 spawnPosition) {
    LogInfo("Animating MONEY");
    FlyCurrency({.currency = &PlayerData::EncryptedDataContainerInstance().Money, .eachUnit = eachUnitAmount}, amount,
                &Setup::moneySprite, spawnPosition, Hud::GetIndicatorPosition(Hud::HudButtons::MoneyButton));
}

void CurrencyAnimator::AnimateLife(int amount, int eachUnitAmount, Vec2 spawnPosition) {
    Grant(PlayerData::EncryptedDataContainerInstance().Life, amount);
    FlyCurrency({.currency = &PlayerData::EncryptedDataContainerInstance().Life,
                 .eachUnit = eachUnitAmount,
                 .highestShown = core::Constants::MAX_LIFE()},
                amount, &Setup::lifeSprite, spawnPosition, Hud::GetIndicatorPosition(Hud::HudButtons::LifeButton));
}

void CurrencyAnimator::AnimateBooster(int amount, core::Booster::BoosterType type, Vec2 spawnPosition, Vec2 endPosition,
                                      Callback onUnitFinish, Callback onAnimationFinish) {
    // The order must match the values of BoosterType, which index this array below.
    constexpr std::array kSprites = {&Setup::hintBoosterSprite, &Setup::timeBoosterSprite, &Setup::guessBoosterSprite};
    // The boosters are booked before the flight starts, because a batch without a usable animator
    // lands inside Start, and Arrive then counts them in at once.
    PlayerData::OwnedBoosters().at(type).AddBoosterArriving(amount);
    Start({.sprite = kSprites.at(static_cast<std::size_t>(type)),
           .unitsToArrive = amount,
           .spawnPosition = spawnPosition,
           .endPosition = endPosition,
           .onUnitFinish = std::move(onUnitFinish),
           .onAnimationFinish = std::move(onAnimationFinish),
           .creditUnit = [type] { PlayerData::OwnedBoosters().at(type).Arrive(); }});
}

void CurrencyAnimator::InLevelAnimateMoney(int unitCount, Vec2 spawnPosition, Vec2 endPosition, Callback onUnitFinish,
                                           Callback onAnimationFinish) {
    // Without a currency both steps of the Delivery return at once, so these coins reveal nothing
    // and save nothing.
    Start({.sprite = &Setup::moneySprite,
           .unitsToArrive = unitCount,
           .spawnPosition = spawnPosition,
           .endPosition = endPosition,
           .jumpScale = kInLevelJumpScale,
           .onUnitFinish = std::move(onUnitFinish),
           .onAnimationFinish = std::move(onAnimationFinish)});
}

void CurrencyAnimator::FlyCurrency(Delivery delivery, int amount, SpriteChoice sprite, Vec2 spawnPosition,
                                   Vec2 endPosition) {
    if (amount <= 0) return;
    delivery.left = amount;
    // Whole units only: 100 in units of 30 gives 3 icons that show 30 each, and the last arrival
    // adds the remaining 10. An amount smaller than one unit, or a unit of zero or less, gives no
    // icons and is shown and saved at once.
    const std::int64_t units = delivery.eachUnit > 0 ? amount / delivery.eachUnit : 0;
    if (units == 0) return delivery.ShowRest();
    Start({.sprite = sprite,
           .unitsToArrive = static_cast<int>(units),
           .spawnPosition = spawnPosition,
           .endPosition = endPosition,
           .delivery = delivery});
}

void CurrencyAnimator::CatchUpCounters() {
    auto& record = PlayerData::EncryptedDataContainerInstance();
    const CurrencyAnimator* animator = Find();
    for (core::Currency* currency : {&record.Money, &record.Gem, &record.Life}) {
        // What flights still carry is left for them to show. With 150 held back and 100 in the
        // air, 50 appear now; without an animator nothing is in the air, and all 150 do.
        currency->Reveal(currency->Unshown() - (animator ? animator->Carrying(*currency) : 0));
    }
}

std::int64_t CurrencyAnimator::Carrying(const core::Currency& currency) const {
    std::int64_t total = 0;
    for (const auto& batch : batches) {
        // Compared by address, so boosters and level coins, whose currency is null, do not count.
        if (batch->delivery.currency == &currency) total += batch->delivery.left;
    }
    return total;
}

void CurrencyAnimator::Delivery::ShowUnit() {
    // With a limit of 5, a display at 4 and three units of 1, the first arrival shows 5 and the
    // next two show nothing. ShowRest then reveals the other 2, so the limit delays the display
    // but loses nothing.
    if (!currency || currency->FakeAmount() >= highestShown) return;
    const std::int64_t part = std::min(eachUnit, left);
    left -= part;
    currency->Reveal(part);
}

void CurrencyAnimator::Delivery::ShowRest() {
    if (!currency) return;
    // The remainder is zeroed before Reveal runs, so a listener that asks what is being carried no
    // longer finds it.
    currency->Reveal(std::exchange(left, 0));
    core::EncryptedSaveLoadManager::SavePlayerData();
}

void CurrencyAnimator::Start(Batch batch) {
    // Arrive knows the last unit by counting down to exactly zero, so a batch has to begin above
    // it.
    if (batch.unitsToArrive <= 0) return;
    CurrencyAnimator* animator = Find();
    if (!animator || animator->IsDoomed() || App().IsQuitting()) {
        // Here the callbacks run before Start returns, so callers must be ready for them during
        // their own call.
        batch.ArriveAll();
        return;
    }
    // Launch and each Fly hold their own share of the batch, which therefore outlives its removal
    // from the list.
    animator->StartTask(animator->Launch(animator->batches.emplace_back(std::make_shared<Batch>(std::move(batch)))));
}

void CurrencyAnimator::Batch::Arrive() {
    // Settled before any callback runs. If a callback lands the rest of this batch, the nested
    // call sees the last unit and this one does not, so the finishing steps run once.
    const bool last = --unitsToArrive == 0;
    Call(onUnitFinish);
    Call(creditUnit);
    delivery.ShowUnit();
    if (!last) return;
    Call([this] { delivery.ShowRest(); });
    Call(onAnimationFinish);
}

void CurrencyAnimator::Batch::ArriveAll() {
    while (unitsToArrive > 0) Arrive();
}

// A phone may end a game in the background without a word.
void CurrencyAnimator::OnApplicationPause(bool paused) {
    if (!paused) return;
    // The list is emptied first, so a callback that starts another flight adds to a fresh list and
    // not to the one being walked.
    for (const auto& batch : std::exchange(batches, {})) batch->ArriveAll();
}

void CurrencyAnimator::CreditUnitsInFlight() {
    for (const auto& batch : std::exchange(batches, {})) {
        // The caller's callbacks may refer to things that are going away too, so they are dropped.
        // The booster credit and the delivery stay and are carried out.
        batch->onUnitFinish = batch->onAnimationFinish = nullptr;
        batch->ArriveAll();
    }
}

Task<> CurrencyAnimator::Launch(std::shared_ptr<Batch> batch) {
    const float stdDistance =
        glm::distance(settings.distanceReferenceTransform->WorldPosition(), GetNode().WorldPosition());
    // Launches have their own counter because icons can land while others are still waiting. Five
    // units leave at 0, 0.15, 0.3, 0.45 and 0.6 seconds, and the loop stops early once the batch
    // has been landed as a whole.
    for (int waiting = batch->unitsToArrive; waiting > 0 && batch->unitsToArrive > 0; --waiting) {
        flow::AudioManager::PlayMoneyFlySound();
        StartTask(Fly(batch, stdDistance));
        co_await WaitForSeconds(kSecondsBetweenUnits);
    }
}

Task<> CurrencyAnimator::Fly(std::shared_ptr<Batch> batch, float stdDistance) {
    Image& image = TakeUnit();
    Node& unit = image.GetNode();
    image.sprite = settings.*batch->sprite;
    unit.SetWorldPosition(batch->spawnPosition);

    co_await NextFrame();
    // The batch's scale applies to the hop alone: at 0.5 its distance, height and base time halve,
    // while the curve stays as it is.
    co_await Hop(unit, settings.jumpAttributes * batch->jumpScale, stdDistance);
    co_await Curve(unit, batch->endPosition, settings.flyAttributes, stdDistance);

    unit.SetActive(false);
    // The icon is returned before the check below, so it can be used again even when its batch was
    // landed early.
    passiveUnitQueue.emplace_back(image);
    // Zero means that this unit was already counted by ArriveAll; another Arrive would count it
    // twice.
    if (batch->unitsToArrive == 0) co_return;
    flow::AudioManager::PlayMoneySound();
    batch->Arrive();
    // The batch stays listed until its last arrival, so that Carrying and an early landing can
    // find it.
    if (batch->unitsToArrive == 0) std::erase(batches, batch);
}

Image& CurrencyAnimator::TakeUnit() {
    if (passiveUnitQueue.empty()) return settings.unitPrefab(GetNode());
    Image& unit = *passiveUnitQueue.front();
    passiveUnitQueue.pop_front();
    // Nothing waits for the spin that Hop starts, so it may outlast the flight and would go on
    // turning the reused icon.
    KillTweens(unit.GetNode());
    unit.GetNode().rotation = 0;
    unit.SetActive(true);
    return unit;
}

}  // namespace quorvex::level_ui

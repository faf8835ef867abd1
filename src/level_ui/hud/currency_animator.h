#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "core/player/booster.h"
#include "core/player/currency.h"
#include "core/runtime/singleton_behaviour.h"

namespace quorvex::level_ui {

/// Grants rewards with a flight of small icons that hop from a point of the world and curve into their counter.
///
/// Nothing granted depends on the flight: without an instance, and when the game goes to the background, every unit
/// arrives at once, and an animator that is destroyed still credits what is in the air. A flight may outlast its
/// caller's scene, so wrap callbacks in WhileAlive.
class CurrencyAnimator final : public core::SingletonBehaviour<CurrencyAnimator> {
public:
    /// May be empty.
    using Callback = std::function<void()>;

    /// Distances, here and below, are in units of the distance from the animator to its reference.
    struct JumpAttributes {
        float minJumpDistance = 0, maxJumpDistance = 0;
        /// The height of the hop, in design units.
        float minJumpPower = 0, maxJumpPower = 0;
        float jumpTime = 0;

        JumpAttributes operator*(float factor) const {
            return {minJumpDistance * factor, maxJumpDistance * factor, minJumpPower * factor, maxJumpPower * factor,
                    jumpTime * factor};
        }
    };

    struct FlyAttributes {
        Ease ease = Ease::Linear;
        float floatingTime = 0;
        /// To the right of the start, and below the end.
        float controlPointDistance = 0, controlPointDistance2 = 0;
    };

    struct Setup {
        Template<Image> unitPrefab;
        const Sprite *gemSprite = nullptr, *moneySprite = nullptr, *lifeSprite = nullptr;
        const Sprite *hintBoosterSprite = nullptr, *timeBoosterSprite = nullptr, *guessBoosterSprite = nullptr;
        Handle<Node> distanceReferenceTransform;
        JumpAttributes jumpAttributes;
        FlyAttributes flyAttributes;
    };

    explicit CurrencyAnimator(Setup setup)
        : SingletonBehaviour({.duplicateDestroysNode = true}), settings(std::move(setup)) {}

    /// These three raise the real amount at once, and the displayed one by `eachUnitAmount` with each arrival. After
    /// the last, the display shows all that has arrived and the record is saved.
    static void AnimateGem(int amount, int eachUnitAmount, Vec2 spawnPosition);
    static void AnimateMoney(int amount, int eachUnitAmount, Vec2 spawnPosition);
    static void AnimateLife(int amount, int eachUnitAmount, Vec2 spawnPosition);
    /// The flight alone, for a reward that core::AddToRecord gave the record earlier and holds back from the display.
    static void ShowGrantedGem(int amount, int eachUnitAmount, Vec2 spawnPosition);
    static void ShowGrantedMoney(int amount, int eachUnitAmount, Vec2 spawnPosition);
    /// Shows at once what the record holds back for a flight that is not in the air: a reward whose flight never came.
    static void CatchUpCounters();
    /// Saves the boosters at once, and counts one in with each arrival, after `onUnitFinish`. Without units, neither
    /// callback is called.
    static void AnimateBooster(int amount, core::Booster::BoosterType type, Vec2 spawnPosition, Vec2 endPosition,
                               Callback onUnitFinish = {}, Callback onAnimationFinish = {});
    /// Coins on a smaller hop, which credit nothing.
    static void InLevelAnimateMoney(int unitCount, Vec2 spawnPosition, Vec2 endPosition, Callback onUnitFinish = {},
                                    Callback onAnimationFinish = {});

private:
    using SpriteChoice = const Sprite* Setup::*;

    /// What a currency's flight brings onto its counter: its part of what the record holds back.
    struct Delivery {
        core::Currency* currency = nullptr;
        std::int64_t left = 0, eachUnit = 0;
        /// An arrival at or above it shows nothing, and leaves its part to the end.
        std::int64_t highestShown = std::numeric_limits<std::int64_t>::max();

        void ShowUnit();
        /// Shows what is left, and saves.
        void ShowRest();
    };

    /// One animation. The caller's callbacks are kept apart from the grant, which has to happen even without them.
    struct Batch {
        SpriteChoice sprite;
        int unitsToArrive;
        Vec2 spawnPosition, endPosition;
        float jumpScale = 1;
        Callback onUnitFinish, onAnimationFinish;
        /// A booster's flight counts one in with each arrival.
        Callback creditUnit;
        Delivery delivery;

        void Arrive();
        void ArriveAll();
    };

    static void FlyCurrency(Delivery delivery, int amount, SpriteChoice sprite, Vec2 spawnPosition, Vec2 endPosition);
    static void Start(Batch batch);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { CreditUnitsInFlight(); }
    void OnDestroy() override { CreditUnitsInFlight(); }
    void CreditUnitsInFlight();
    /// What its flights in the air have still to show of the currency.
    std::int64_t Carrying(const core::Currency& currency) const;

    Task<> Launch(std::shared_ptr<Batch> batch);
    Task<> Fly(std::shared_ptr<Batch> batch, float stdDistance);
    Image& TakeUnit();

    Setup settings;
    std::deque<Handle<Image>> passiveUnitQueue;
    std::vector<std::shared_ptr<Batch>> batches;
};

}  // namespace quorvex::level_ui

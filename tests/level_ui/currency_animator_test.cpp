/*
 * Checks that a reward is in the saved record before its flying units have landed, while the
 * displayed amount follows their arrival. A currency has a real amount and a "fake" one for
 * display; Watch collects the changes of the second in shown, and the tests compare that list with
 * the record. Grants go through static calls, so an animator node must have been added before
 * them, and time passes only through RunFrames and RunFor.
 */
#include "level_ui/hud/currency_animator.h"

#include "core/player/player_record.h"
#include "support/app_test.h"

namespace quorvex::level_ui {
namespace {

using testing::ElementsAre;

constexpr auto kHammer = core::Booster::BoosterType::Hint;

class FlyingRewards : public test::AppTest {
protected:
    static auto& Record() { return core::PlayerData::EncryptedDataContainerInstance(); }
    static int Hammers() { return core::PlayerData::OwnedBoosters().at(kHammer).ownedCount; }

    Node& AddAnimator() {
        Node& node = NewNode();
        node.Add<CurrencyAnimator>({
            .unitPrefab = [](Node& parent) -> Image& { return parent.AddChild().Add<Image>(); },
            .distanceReferenceTransform = NewNode().At(anchor::kCenter, {200, 0}),
            .jumpAttributes = {.jumpTime = 0.1f},
            .flyAttributes = {.floatingTime = 0.5f},
        });
        return node;
    }

    /// Empties the currency and records what it displays from then on.
    void Watch(core::Currency& currency) {
        // Both amounts are reset before the subscription, so the reset itself does not turn up in
        // shown.
        currency.SetAmount(0);
        currency.EqualizeFakeToReal();
        shown.clear();
        currency.OnFakeCurrencyChanged.Subscribe(App().lifetime, [this](int, int value) { shown.push_back(value); });
    }

    std::vector<int> shown;
};

TEST_F(FlyingRewards, TheDisplayRisesInStepsWhileTheRecordIsSavedAtOnce) {
    const Node& animator = AddAnimator();
    Watch(Record().Money);
    RunFrames();
    CurrencyAnimator::AnimateMoney(1000, 300, {});
    EXPECT_EQ(Record().Money.Amount(), 1000);
    RunFrames();
    EXPECT_EQ(core::EncryptedSaveLoadManager::LoadPlayerData().Money.Amount(), 1000);
    // The frame above was enough to save the 1000, yet nothing has landed, so the display has not
    // moved.
    EXPECT_THAT(shown, ElementsAre());
    RunFor(1.75f);
    EXPECT_THAT(shown, ElementsAre(300, 600, 900, 1000));

    CurrencyAnimator::InLevelAnimateMoney(3, {}, {});
    RunFor(2);
    EXPECT_EQ(Record().Money.Amount(), 1000);
    // At most three units were made although the display took four steps: 1000 / 300 gives 3 whole
    // units, and the 100 left over is shown as a step of its own.
    EXPECT_EQ(animator.Children().size(), 3) << "units are used again";
}

TEST_F(FlyingRewards, AGrantWithoutUnitsShowsAtOnceAndOverlappingOnesNeverShowTooMuch) {
    AddAnimator();
    Watch(Record().Gem);
    CurrencyAnimator::AnimateGem(-5, 1, {});
    CurrencyAnimator::AnimateGem(10, 15, {});
    CurrencyAnimator::AnimateGem(5, 0, {});
    // A negative grant does nothing. 10 in units of 15 makes no whole unit, and a unit size of 0
    // must not be divided by, so both are shown without a flight: 10, then 15.
    EXPECT_THAT(shown, ElementsAre(10, 15));

    CurrencyAnimator::AnimateGem(20, 20, {});
    CurrencyAnimator::AnimateGem(100, 20, {});
    RunFor(3);
    // Two flights overlap here: 15 + 20 + 100 = 135. The maximum is checked besides the last value
    // because a display that overshot and came back would end correctly too.
    EXPECT_EQ(std::ranges::max(shown), 135);
    EXPECT_EQ(shown.back(), 135);
}

// Whatever brings the display up to date meanwhile, a popup that opens or a payment, leaves out what is in the air.
TEST_F(FlyingRewards, TheDisplayNeverRunsAheadOfWhatHasArrivedWhileASpendShowsAtOnce) {
    AddAnimator();
    Watch(Record().Gem);
    core::AddAtOnce(Record().Gem, 50);
    CurrencyAnimator::AnimateGem(100, 20, {});
    Record().Gem.EqualizeFakeToReal();
    core::AddAtOnce(Record().Gem, -30);
    EXPECT_EQ(Record().Gem.Amount(), 120);
    RunFor(3);
    // The real amount is 50 + 100 - 30 = 120. Equalizing with 100 in the air leaves the display at
    // 50, the payment takes it to 20, and five units of 20 bring it to 120.
    EXPECT_THAT(shown, ElementsAre(50, 20, 40, 60, 80, 100, 120));
}

TEST_F(FlyingRewards, EachBoosterIsAddedAfterTheCallersStep) {
    AddAnimator();
    const auto note = [this] { shown.push_back(Hammers()); };
    CurrencyAnimator::AnimateBooster(2, kHammer, {}, {}, note, note);
    RunFor(2);
    // Two boosters give three notes: 1 and 2 are read before each one is added, and 3 when both
    // are there.
    EXPECT_THAT(shown, ElementsAre(1, 2, 3));
}

TEST_F(FlyingRewards, NothingIsLostOrPaidTwiceWhenAFlightIsCutShort) {
    const std::function<void(Node&)> interruptions[] = {
        [](Node& animator) { animator.Destroy(); },
        [](Node&) { App().SetPaused(true), App().SetPaused(false); },
        [this](Node&) { Restart(); },
    };
    // Each round needs an animator of its own, since the first interruption destroys it.
    for (const auto& interrupt : interruptions) {
        Node& animator = AddAnimator();
        const auto gems = Record().Gem.Amount();
        const int hammers = Hammers();
        CurrencyAnimator::AnimateGem(100, 10, {});
        CurrencyAnimator::AnimateBooster(9, kHammer, {}, {});
        RunFor(1);
        // A kill now would find it all saved.
        EXPECT_EQ(core::EncryptedSaveLoadManager::LoadPlayerData().Gem.Amount(), gems + 100);
        EXPECT_EQ(App().preferences.GetInt("Hint"), hammers + 9);
        // This proves that the interruption hits a running flight; with all nine landed the round
        // would show nothing.
        EXPECT_LT(Hammers(), hammers + 9) << "still on their way";
        interrupt(animator);
        RunFor(1);
        // Starting again reads the stored values, so an amount that was saved twice or dropped by
        // the interruption shows up here.
        Restart();
        EXPECT_EQ(Record().Gem.FakeAmount(), gems + 100);
        EXPECT_EQ(Hammers(), hammers + 9);
    }
}

}  // namespace
}  // namespace quorvex::level_ui

/*
 * Drives the purchasing layer through its buttons against the sandbox store and checks what it
 * announces. Launch sets up the store and manager and subscribes to the announcements, which
 * gather as short lines in news, and StartStore then connects with a wallet that grants, refuses
 * or throws. Buy and Restore press a button, let a second pass and return the lines gathered since
 * the last look. Launch leaves the store unstarted, so a test can place buttons first.
 */
#include "platform/sandbox/store/sandbox_store.h"
#include "services/purchases/iap_button_handler.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/overlay/busy_indicator_overlay_controller.h"
#include "services/purchases/overlay/loading_dialog_iap_controller.h"
#include "support/sandbox_test.h"

namespace quorvex::services {
namespace {

using platform::Product;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// The purchasing layer on the stand-in store, with a wallet that only answers.
class PurchasingTest : public test::SandboxTest {
protected:
    enum class Wallet { Grants, Refuses, Throws };

    // Refers to parts of a node, so it must not be used after the next Launch.
    struct Offer {
        Button& button;
        Label& price;
    };

    void Launch(std::string_view storeSettings = "{}") {
        Relaunch();
        SetStore(storeSettings);
        Provide<platform::Store>(std::make_shared<platform::SandboxStore>());
        auto& manager = NewNode().Add<IAPManager>(IAPCatalogItems::Load());
        // Tied to the manager, so the subscriptions end with its run and news gets no line twice
        // after a relaunch.
        IAPManager::PurchaseConfirmed().Subscribe(manager, [this](auto& p) { news.push_back("confirmed " + p.id); });
        IAPManager::WalletUpdateFailed().Subscribe(manager, [this](auto& p) { news.push_back("refused " + p.id); });
        IAPManager::PurchaseFailed().Subscribe(manager, [this](auto&, auto why) { news.emplace_back(NameOf(why)); });
        IAPManager::RestorePurchaseCheckCompleted().Subscribe(
            manager, [this](bool restored) { news.emplace_back(restored ? "restored" : "not restored"); });
    }

    void SetStore(std::string_view settings) const { Configure(fmt::format(R"({{"store": {}}})", settings)); }

    // May be called again in the same run to put another wallet in place for later purchases.
    void StartStore(Wallet wallet = Wallet::Grants) {
        IAPManager::Init(std::bind_front(UpdateWallet, wallet));
        RunFor(1);
    }

    Offer NewOffer(std::string productId, IAPButtonHandler::ButtonType type = {}) {
        Node& node = NewNode();
        const Offer offer{node.Add<Button>(), node.Add<Label>()};
        node.Add<IAPButtonHandler>({.buttonType = type, .productId = std::move(productId), .priceText = offer.price});
        return offer;
    }

    /// What the layer announced in the meantime.
    Lines Buy(std::string productId, bool confirm = true) {
        NewOffer(std::move(productId)).button.Press();
        RunFor(1);
        // Some purchases fail before the store asks for confirmation, so there may be no dialog to
        // answer.
        if (!Dialog().empty()) AnswerDialog(confirm);
        return TakeNews();
    }

    Lines Restore() {
        NewOffer("", IAPButtonHandler::ButtonType::Restore).button.Press();
        RunFor(1);
        return TakeNews();
    }

    Lines NewsOfNextStart() {
        Launch();
        StartStore();
        return TakeNews();
    }

    // Empties the list as it reads it, so a check sees only what is new.
    Lines TakeNews() { return std::exchange(news, {}); }

private:
    // Takes its parameters by value because a coroutine may outlive the call, and references could
    // then dangle.
    static Task<bool> UpdateWallet(Wallet wallet, IAPCatalogItemInfo, Product) {
        if (wallet == Wallet::Throws) throw std::runtime_error("The wallet is broken");
        co_return wallet == Wallet::Grants;
    }

    Lines news;
};

TEST_F(PurchasingTest, AButtonWorksOnlyOnceTheStoreHasNamedItsPrice) {
    Launch(R"({"unlisted": ["gem_500"]})");
    // Placed before the store starts, so these buttons have to update themselves once prices
    // arrive.
    const Offer early = NewOffer("gem_50"), unlisted = NewOffer("gem_500");
    EXPECT_EQ(early.price.Text(), "---");
    EXPECT_FALSE(early.button.Interactable());

    StartStore();
    EXPECT_EQ(early.price.Text(), "USD 0.99");
    EXPECT_FALSE(unlisted.button.Interactable());
    for (const auto& item : IAPManager::IapCatalogItems().IAPCatalogItemInfos()) {
        const std::string& id = item.productCatalogItem.id;
        // Buttons made after the start must be right immediately, for the whole catalogue and not
        // just for the two above.
        EXPECT_EQ(NewOffer(id).button.Interactable(), id != "gem_500") << id;
    }
}

TEST_F(PurchasingTest, AFailedStartLastsTheRun) {
    Launch(R"({"startFails": true})");
    const Offer offer = NewOffer("gem_50");
    StartStore();
    SetStore("{}");
    // The store would work now, but the failure stands until the next run.
    StartStore();
    EXPECT_EQ(IAPManager::IAPInitializationState(), IAPManager::InitializationState::Failed);
    EXPECT_EQ(offer.price.Text(), "---");
    EXPECT_FALSE(offer.button.Interactable());
}

TEST_F(PurchasingTest, EveryTapIsAnsweredOnceAndAFailureLeavesNothingPending) {
    NewsOfNextStart();
    EXPECT_THAT(Buy("gem_50", false), ElementsAre("Cancelled"));
    EXPECT_THAT(Buy("remove_ads"), ElementsAre("confirmed remove_ads"));
    EXPECT_THAT(Buy("remove_ads"), ElementsAre("AlreadyOwned"));
    // Left unanswered, so the tap inside the next Buy meets a purchase in progress and is turned
    // away. The dialog that Buy then confirms belongs to gem_500.
    NewOffer("gem_500").button.Press();
    EXPECT_THAT(Buy("gem_50"), ElementsAre("AnotherInProgress", "confirmed gem_500"));
    SetStore(R"({"declinesPurchases": true})");
    EXPECT_THAT(Buy("gem_50"), ElementsAre("Declined"));
    device->SetNetworkReachable(false);
    EXPECT_THAT(Buy("gem_50"), ElementsAre("StoreUnreachable"));
    device->SetNetworkReachable(true);

    // A new start delivers what is still pending, so silence shows that neither the failures nor
    // the confirmed purchases left anything behind.
    EXPECT_THAT(NewsOfNextStart(), IsEmpty());
}

TEST_F(PurchasingTest, WhatWasNotGrantedIsDeliveredAgainAtTheNextStart) {
    Launch();
    StartStore(Wallet::Refuses);
    EXPECT_THAT(Buy("gem_50"), ElementsAre("refused gem_50"));
    StartStore(Wallet::Throws);
    // Announces the wallet's exception to the fixture as expected. The purchase itself yields no
    // line, neither confirmed nor refused.
    expectedFaults = 1;
    EXPECT_THAT(Buy("gem_500"), IsEmpty());
    SetStore(R"({"holdsDeliveries": true})");
    EXPECT_THAT(Buy("booster_1"), IsEmpty());

    // The next start uses default settings and a granting wallet, so the refused, the broken and
    // the held purchase all arrive, in the order they were bought.
    EXPECT_THAT(NewsOfNextStart(), ElementsAre("confirmed gem_50", "confirmed gem_500", "confirmed booster_1"));
    EXPECT_THAT(NewsOfNextStart(), IsEmpty());
}

TEST_F(PurchasingTest, LastingPurchasesComeBackAfterAReinstallOrOnRequest) {
    NewsOfNextStart();
    Buy("gem_50");
    Buy("remove_ads");
    // Without restoresOnRequest the button brings no answer at all, not even "not restored".
    EXPECT_THAT(Restore(), IsEmpty());
    // Clearing the preferences plays the part of a reinstall. Only remove_ads returns, since
    // gem_50 is used up once granted.
    App().preferences.DeleteAll();
    EXPECT_THAT(NewsOfNextStart(), ElementsAre("confirmed remove_ads"));

    SetStore(R"({"restoresOnRequest": true})");
    // The check is reported as completed before the restored purchase is confirmed.
    EXPECT_THAT(Restore(), ElementsAre("restored", "confirmed remove_ads"));
    SetStore(R"({"restoresOnRequest": true, "restoreFails": true})");
    EXPECT_THAT(Restore(), ElementsAre("not restored"));
}

TEST_F(PurchasingTest, TheStoresUnreadableBooksAreSetAside) {
    // Written before the start, so the store meets broken JSON, begins with empty books and keeps
    // the old text under another name.
    folder.Write("sandbox_store.json", "[{");
    NewsOfNextStart();
    EXPECT_THAT(Buy("gem_50"), ElementsAre("confirmed gem_50"));
    EXPECT_EQ(folder.Read("sandbox_store.json.unreadable"), "[{");
}

TEST_F(PurchasingTest, TheBusyOverlaySpinsFromATapToItsResult) {
    NewsOfNextStart();
    Node& screen = NewNode();
    // Starts hidden, so being visible later can only come from the tap.
    screen.SetActive(false);
    Node& picture = screen.AddChild("Picture");
    auto& spinner = screen.Add<RotatingBusyIndicatorController>({.loadingIndicatorImage = picture.Add<Image>()});
    auto& overlay = screen.Add<BusyIndicatorOverlayController>({.canvas = screen.Add<Canvas>(), .spinner = spinner});
    NewNode().Add<LoadingDialogIAPController>().OnInit();

    NewOffer("gem_50").button.Press();
    RunFor(0.25f);
    EXPECT_TRUE(overlay.IsVisible());
    // The tolerance of 15 degrees allows for the length of a frame.
    EXPECT_NEAR(picture.rotation, 270, 15);
    // Declining is a result too, and has to take the overlay away just as a purchase would.
    AnswerDialog(false);
    EXPECT_FALSE(overlay.IsVisible());
}

}  // namespace
}  // namespace quorvex::services

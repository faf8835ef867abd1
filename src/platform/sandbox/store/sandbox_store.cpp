/*
 * Plays a store with a price list, a purchase sheet and a saved book of purchases. Initialize must
 * come first: it sets the listener, and its task lists the offers and loads the book. A sale runs
 * from Sell through TakePayment and Book to Deliver, which hands a receipt to the listener. A
 * purchase stays unconfirmed in the book until the listener completes it, and unconfirmed ones are
 * delivered again at the next start or restore.
 */
#include "platform/sandbox/store/sandbox_store.h"

#include <set>

#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

constexpr std::chrono::days kSubscriptionLength{30};

/// A preference, so that it vanishes with the saves just as it would in a reinstall. There is one for each product,
/// because a start with one catalogue must not use up the restore of another.
std::string KnownToInstallKey(std::string_view productId) {
    return fmt::format("sandbox.store.known.{}", productId);
}

std::chrono::sys_seconds Now() {
    // Cut to whole seconds, the unit in which the book keeps its times.
    return std::chrono::floor<std::chrono::seconds>(App().clock.UtcNow());
}

SandboxSettings Settings() {
    return SandboxSettings("store");
}

SandboxDialog PurchaseSheet(const SandboxWords& title, const Product& product) {
    const auto price = fmt::format("\n{}\n\n", PriceText(product));
    return {.name = "SandboxPurchase",
            .title = {"STORE", "MAĞAZA"},
            .text = {title.english + price + "This is a stand-in for the store: no money moves.",
                     title.turkish + price + "Bu bir deneme mağazasıdır: para çekilmez."},
            .confirmCaption = {"BUY", "SATIN AL"},
            .closeCaption = {"CANCEL", "VAZGEÇ"}};
}

}  // namespace

void SandboxStore::Initialize(std::vector<ProductDefinition> products, StoreListener& storeListener, Object& owner) {
    listener = &storeListener;
    // The start runs as a task of the owner, but sales and restores run as tasks of the store.
    // That is why Sell and Deliver test this handle before they use the listener.
    listenerOwner = owner;
    StartTask(owner, Start(std::move(products)));
}

Task<> SandboxStore::Start(std::vector<ProductDefinition> products) {
    co_await SandboxRoundTripOnceOnline();
    if (Settings().Get("startFails", false))
        co_return listener->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable);
    // Offers have to be listed before the book is used, because IsOwned and Receipt look products
    // up in them.
    ListOffers(products);
    if (offers.empty()) co_return listener->OnInitializeFailed(StoreStartFailure::NoProductsAvailable);

    purchases = memory.Load<std::vector<Purchase>>();
    if (!RestoresOnRequest()) {
        // After a reinstall the key is missing, so an owned product is opened again and delivered
        // below. On the next start the key exists and the confirmed purchase is left alone.
        ReopenOwnedPurchases([](const std::string& id) { return !App().preferences.HasKey(KnownToInstallKey(id)); });
    }
    // Marked after the check above. The other way round, each offered product would already look
    // known and nothing would be restored.
    for (const auto& [id, offer] : offers) App().preferences.SetInt(KnownToInstallKey(id), 1);
    // The listener gets the store before the first delivery, so it can already call back into it
    // while processing a purchase.
    listener->OnInitialized(*this);
    DeliverUnconfirmed();
}

void SandboxStore::ListOffers(const std::vector<ProductDefinition>& products) {
    const auto prices = nlohmann::json::parse(ReadAsset("data/sandbox_prices.json"));
    const auto unlisted = Settings().Get("unlisted", std::set<std::string>());
    offers.clear();
    for (const auto& [id, type] : products) {
        const auto listed = prices.at("products").find(id);
        // A product without a listed price gets no offer, and so cannot be found, bought or
        // delivered.
        if (listed == prices.at("products").end() || unlisted.contains(id)) continue;
        const std::string title = listed->at("title");
        offers[id] = {.product = {id, type, prices.at("currency"), listed->at("price")},
                      .title = {title, listed->value("turkishTitle", title)}};
    }
}

const Product* SandboxStore::FindProduct(std::string_view id) const {
    const auto offer = offers.find(id);
    return offer == offers.end() ? nullptr : &offer->second.product;
}

void SandboxStore::InitiatePurchase(std::string productId) {
    StartTask(*this, Sell(std::move(productId)));
}

Task<> SandboxStore::Sell(std::string productId) {
    std::optional<PurchaseFailure> failure = PurchaseFailure::AnotherInProgress;
    // While a sale is under way the exchange returns true and the preset AnotherInProgress stands.
    // Otherwise it claims the store, and TakePayment's result replaces the preset.
    if (std::exchange(selling, true)) {
        co_await NextFrame();
    } else {
        failure = co_await TakePayment(productId);
        // Released before the listener is told, so that it may start another purchase from its
        // callback.
        selling = false;
    }

    if (!listenerOwner) co_return;
    if (failure) {
        const Product* product = FindProduct(productId);
        // The listener is given a product in any case; for an unknown id it carries nothing but
        // that id.
        listener->OnPurchaseFailed(product ? *product : Product{.id = productId}, *failure);
    } else if (!Settings().Get("holdsDeliveries", false)) {
        // The last entry is the one just booked, since `selling` kept other sales out until now. A
        // held delivery stays unconfirmed in the book for a later start.
        Deliver(purchases.back());
    }
}

Task<std::optional<PurchaseFailure>> SandboxStore::TakePayment(std::string productId) {
    co_await NextFrame();
    if (!offers.contains(productId)) co_return PurchaseFailure::NotForSale;
    if (!IsDeviceOnline()) co_return PurchaseFailure::StoreUnreachable;
    const auto ownsIt = [&](const Purchase& purchase) { return purchase.productId == productId && IsOwned(purchase); };
    if (std::ranges::any_of(purchases, ownsIt)) co_return PurchaseFailure::AlreadyOwned;

    const Offer& offer = offers.at(productId);
    const Promise<bool> confirmed;
    Service<SandboxPresenter>().ShowDialog(PurchaseSheet(offer.title, offer.product), confirmed);
    if (!co_await confirmed) co_return PurchaseFailure::Cancelled;

    co_await SandboxRoundTrip();
    if (Settings().Get("declinesPurchases", false)) co_return PurchaseFailure::Declined;
    // The connection is tested again because it may have dropped while the sheet was open. The
    // test comes first, so nothing is booked offline.
    if (!IsDeviceOnline() || !Book(productId)) co_return PurchaseFailure::StoreUnreachable;
    co_return std::nullopt;
}

bool SandboxStore::Book(const std::string& productId) {
    const auto time = Now().time_since_epoch().count();
    // The count keeps ids apart within one second: at time 1000 with two purchases in the book,
    // the new id is sandbox-1000-3. The entry starts out unconfirmed.
    purchases.push_back({productId, fmt::format("sandbox-{}-{}", time, purchases.size() + 1), time});
    if (memory.Save(purchases)) return true;
    // Taken back so that the book in memory does not hold a sale that the file lacks and the
    // player is told has failed.
    purchases.pop_back();
    return false;
}

void SandboxStore::ConfirmPendingPurchase(const Product& product) {
    const auto purchase = std::ranges::find(purchases, product.transactionId, &Purchase::transactionId);
    // An unknown transaction id is ignored. A lost confirmation leaves the purchase unconfirmed,
    // which brings about another delivery later.
    if (purchase == purchases.end() || Settings().Get("losesConfirmations", false)) return;
    purchase->confirmed = true;
    memory.Save(purchases);
}

bool SandboxStore::RestoresOnRequest() const {
    return Settings().Get("restoresOnRequest", false);
}

void SandboxStore::RestoreTransactions(RestoreCallback finished) {
    StartTask(*this, Restore(std::move(finished)));
}

Task<> SandboxStore::Restore(RestoreCallback finished) {
    co_await SandboxRoundTrip();
    if (Settings().Get("restoreFails", false) || !IsDeviceOnline())
        co_return finished(false, "The store cannot be reached");
    // Unlike at the start, all owned purchases are opened again, whether or not this install knows
    // them.
    ReopenOwnedPurchases([](const std::string&) { return true; });
    DeliverUnconfirmed();
    // Called after the deliveries, so the listener has been handed the restored purchases by the
    // time the result arrives.
    finished(true, "");
}

bool SandboxStore::IsOwned(const Purchase& purchase) const {
    // Must precede Receipt, whose lookup throws for a product that is not on offer.
    if (!offers.contains(purchase.productId)) return false;
    const Product receipt = Receipt(purchase);
    // A subscription is owned until it expires and a non-consumable for good. A consumable is not
    // owned, so it can be bought repeatedly and is not restored.
    return receipt.expiry ? *receipt.expiry > Now() : receipt.type == ProductType::NonConsumable;
}

void SandboxStore::ReopenOwnedPurchases(bool (*isWanted)(const std::string& productId)) {
    for (auto& purchase : purchases) {
        if (!IsOwned(purchase) || !isWanted(purchase.productId)) continue;
        purchase.confirmed = false;
        memory.Save(purchases);
    }
}

void SandboxStore::DeliverUnconfirmed() {
    for (const auto& purchase : purchases) {
        // Confirming changes an entry in place, and a sale started by the listener waits a frame
        // before it books, so the loop's iterators stay valid.
        if (!purchase.confirmed && offers.contains(purchase.productId)) Deliver(purchase);
    }
}

void SandboxStore::Deliver(const Purchase& purchase) {
    if (!listenerOwner) return;
    const Product receipt = Receipt(purchase);
    // Any answer but Complete leaves the purchase open. The listener can confirm it later with the
    // receipt, whose transaction id finds the entry.
    if (listener->ProcessPurchase(receipt) == PurchaseProcessing::Complete) ConfirmPendingPurchase(receipt);
}

Product SandboxStore::Receipt(const Purchase& purchase) const {
    Product receipt = offers.at(purchase.productId).product;
    receipt.transactionId = purchase.transactionId;
    if (receipt.type == ProductType::Subscription) {
        // Worked out from the time of purchase rather than stored: one made at second 1,000,000
        // expires 2,592,000 seconds later, at 3,592,000.
        receipt.expiry = std::chrono::sys_seconds(std::chrono::seconds(purchase.time)) + kSubscriptionLength;
    }
    return receipt;
}

}  // namespace quorvex::platform

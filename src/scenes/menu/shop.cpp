/*
 * Builds the shop's node tree, as a page of the menu or as a popup, and gives its controller the
 * parts. BuildShop lays out a masked panel, a scroll list and a header, then starts a Setup that
 * Shelves fills by reference while it stocks the list. Frames and price buttons enter that Setup
 * as they are made, and it is moved into the ShopUIController at the end, so a new card has to be
 * made before that. The amounts come from the purchase catalogue, while names and pictures are
 * chosen here.
 */
#include "scenes/menu/shop.h"

#include "core/localization/localize_me.h"
#include "level_ui/hud/money_indicator.h"
#include "menus/pages/shop_page_tab_controller.h"
#include "scenes/hud/hud_layer.h"
#include "scenes/kit/kit.h"
#include "services/purchases/iap_button_handler.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/my_iap_manager.h"

namespace quorvex::scenes {
namespace {

using enum LocalizationContents;
using services::ShopUIController;
using WalletItem = services::IAPCatalogItemInfo::WalletItem;

// The cards of a section are cut to fill this exactly: three gem cards of 328 with two gaps of 12,
// or two booster cards of 498 with one gap.
constexpr float kListWidth = 1008;
/// The bar behind the HUD, and how far below the top the awning's scallops begin and end.
constexpr float kBarHeight = 176, kListTop = 240, kAwningBottom = 316;
// Added on top of a section's row height, so the gem section's frame is 118 + 500 = 618 high.
constexpr float kHeadingHeight = 118;
// The narrower gem and booster cards pass a width of their own and keep this height.
constexpr Vec2 kPriceSize{284, 124};
constexpr int kMinutesInDay = 24 * 60;

/// A product of the catalogue, as it is shown.
struct Offer {
    // The picture is only a view, so its text must outlive the offer. The literals in Stock do.
    std::string buttonName, productId;
    std::string_view picture;

    /// What the catalogue says that it grants, so that the shop cannot promise anything else.
    const std::vector<WalletItem>& Goods() const {
        // Looked up again on each call. An id that the catalogue lacks throws while the shop is
        // being built, so no card appears without its goods.
        const auto* item = services::IAPManager::IapCatalogItems().Find(productId);
        if (!item) throw std::runtime_error("The shop offers an unknown product: " + productId);
        return item->walletItemsToAdd;
    }
    // Only the first granted item counts: gems on a gem card, minutes on a timed card. A product
    // with an empty list throws here.
    int Amount() const { return Goods().at(0).amountToAdd; }
};

// Exactly 1440 minutes read as one day, anything else as hours. The division is by 60.0 to keep
// fractions: 90 minutes give 1.5, and 2880 give 48 hours, not two days.
void ShowDuration(Label& label, int minutes) {
    if (minutes == kMinutesInDay) {
        core::LocalizeMe::Show(label, IAP_1_DAY);
    } else {
        core::LocalizeMe::Show(label, IAP_HOURS, minutes / 60.0);
    }
}

/// An icon over its amount.
kit::Piece<Label> Good(Node& row, std::string_view icon, const std::string& amount) {
    Node& good = row.AddChild().Sized({112, 150});
    kit::Icon(good, "", icon, 104).At(anchor::kTop, {0, -54});
    // The label is returned so that a caller can write a localized text into it, as GoodsRow does
    // for unlimited lives.
    return kit::Text(good, "amount", amount, kit::Outlined(42)).Sized({120, 56}).At(anchor::kBottom, {0, 26});
}

// Shows the granted items in the catalogue's order. A "booster" item stands for all three
// boosters, so an amount of 3 gives three icons with "×3" each. An item with any other unknown id
// adds nothing to the row, so a new kind of item needs a branch here.
Node& GoodsRow(Node& card, const Offer& offer) {
    Node& row = kit::Row(card, "", 150, 8);
    for (const WalletItem& item : offer.Goods()) {
        if (item.itemId == "gem") Good(row, "icon/gem", std::to_string(item.amountToAdd));
        if (item.itemId == "unlimitedLife") ShowDuration(*Good(row, "icon/heart_unlimited", ""), item.amountToAdd);
        if (item.itemId != "booster") continue;
        for (const char* icon : {"icon/hammer", "icon/second_chance", "icon/lucky_spin"}) {
            Good(row, icon, fmt::format("×{}", item.amountToAdd));
        }
    }
    return row;
}

/// The product's picture in a ring of light.
Node& Showpiece(Node& card, const Offer& offer, float glowSize) {
    // Rays and picture share this node, so a caller's position and scale move both together. The
    // rays are added first, to lie behind the picture.
    Node& spot = card.AddChild();
    kit::Icon(spot, "", "shop/card_rays", glowSize);
    kit::Picture(spot, "picture", offer.picture);
    return spot;
}

/// Fills the list with frames, and tells the controller's setup of them and of their buttons.
class Shelves {
public:
    // Keeps only a reference, so the setup must outlive this object, and its scrollRect must
    // already be set because Frame adds to that list's content.
    explicit Shelves(ShopUIController::Setup& shop) : setup(shop) {}

    // The order of these calls is the order of the goods from the top of the list, since each
    // frame is appended.
    void Stock() {
        SpecialOffer({"specialOfferButton", "special_offer", "shop/special_offer"});
        setup.removeAdsButtonFrame =
            WideCard({"removeAdsButton", "remove_ads", "shop/remove_ads"}, REMOVE_ADS, IAP_REMOVE_ADS_DESC).card;

        Node& gems = Section(IAP_GEMS_POOL_NAME, 500);
        GemCard(gems, {"gem50Button", "gem_50", "shop/gems_small"});
        GemCard(gems, {"gem500Button", "gem_500", "shop/gems_medium"});
        GemCard(gems, {"gem5000Button", "gem_5000", "shop/gems_large"});

        Node& boosters = Section(IAP_BOOSTERS, 660);
        BoosterCard(boosters, {"booster1Button", "booster_1", "shop/boosters_small"}, IAP_BOOSTER_NAME);
        BoosterCard(boosters, {"booster3Button", "booster_3", "shop/boosters_large"}, IAP_BOOSTER_NAME_3);

        TimedCard({"unlimitedLifeButton", "unlimited_life", "shop/unlimited_lives"}, IAP_UNLIMITED_LIFE_NAME,
                  IAP_UNLIMITED_LIFE_DESC);
        // The title starts empty because its text needs a number: the bonus percentage, worked out
        // from the same multiplier constant that the purchase manager holds.
        const auto title =
            TimedCard({"moneyMultiplierButton", "money_multiplier", "shop/money_multiplier"}, "", IAP_MULTIPLIER_DESC);
        core::LocalizeMe::Show(*title, IAP_MULTIPLIER_NAME,
                               level_ui::MoneyIndicator::BonusPercent(services::MyIAPManager::kMoneyMultiplier));
    }

private:
    // WideCard returns both because its callers need different parts: Stock keeps the card of the
    // ad removal, and TimedCard needs the card for its rosette and passes on the title.
    struct WideParts {
        Node& card;
        kit::Piece<Label> title;
    };

    // Each frame goes both into the list's content and into the setup, so the two keep the same
    // order. Cards of one section share one frame.
    Node& Frame(float height) {
        Node& frame = setup.scrollRect->Content().AddChild().Sized({kListWidth, height});
        setup.frames.emplace_back(frame);
        return frame;
    }

    // The label is left empty here and handed to the IAPButtonHandler as its price text. Without
    // wrapping, a long price stays on one line. The button also joins the setup's offer buttons,
    // so every price button should be made through this method.
    kit::ButtonPiece PriceButton(Node& card, const Offer& offer, Vec2 size = kPriceSize) {
        auto button = kit::Button(card, offer.buttonName, "", kit::Green, size);
        kit::LabelOf(button)->style.wrap = false;
        button.GetNode().Add<services::IAPButtonHandler>(
            {.productId = offer.productId, .priceText = kit::LabelOf(button)});
        setup.offerButtons.emplace_back(button);
        return button;
    }

    void SpecialOffer(const Offer& offer) {
        // The 44 left free at the top of the frame makes room for the ribbon, which sits across
        // the card's upper edge. The card itself is 476 high.
        Node& card = kit::Picture(Frame(520), "", "shop/card_special").Stretch({.top = 44});
        kit::Twinkles(card, 2);
        Showpiece(card, offer, 330).At(anchor::kLeft, {190, -6}).scale = Vec2{1.1f};
        // One grant of each kind makes five goods, gems, lives and three boosters: 5 × 112 + 4 × 8
        // = 592, which fits the well's 620.
        GoodsRow(kit::Well(card, "", {620, 172}).At(anchor::kTopRight, {-346, -172}), offer);
        // The well and the button share a middle line, 346 from the card's right edge.
        const auto price = PriceButton(card, offer, {440, 144}).At(anchor::kBottomRight, {-346, 128});
        kit::LabelOf(price)->style.size = kit::kButtonText;
        kit::Ribbon(card, "", IAP_SPE_OFFER, 680).node.At(anchor::kTop, {0, -12});
    }

    /// A row of cards under a heading.
    Node& Section(LocalizationContents heading, float height) {
        // The row's middle lies half its height above the frame's bottom, so it fills the lower
        // part and leaves the top 118 to the ribbon. Cards read their height from the returned
        // row.
        Node& frame = Frame(kHeadingHeight + height);
        kit::Ribbon(frame, "", heading, 520).node.At(anchor::kTop, {0, -57});
        return kit::Row(frame, "", height, 12).At(anchor::kBottom, {0, height / 2});
    }

    void GemCard(Node& row, const Offer& offer) {
        Node& card = kit::Picture(row, "", "shop/card").Sized({328, row.size.y});
        Showpiece(card, offer, 290).At(anchor::kTop, {0, -150}).scale = Vec2{0.94f};
        // The sprite tag sets the gem within the text, so icon and amount stay centred together
        // however many digits there are.
        kit::Text(card, "amount", fmt::format("<sprite=icon/gem> {}", offer.Amount()), kit::Outlined(60))
            .Sized({280, 80})
            .At(anchor::kBottom, {0, 212});
        PriceButton(card, offer, {276, kPriceSize.y}).At(anchor::kBottom, {0, 108});
    }

    void BoosterCard(Node& row, const Offer& offer, LocalizationContents title) {
        Node& card = kit::Picture(row, "", "shop/card").Sized({498, row.size.y});
        Showpiece(card, offer, 340).At(anchor::kTop, {0, -204});
        kit::Text(card, "title", title, kit::Gilded(46)).Sized({430, 64}).At(anchor::kTop, {0, -62});
        // Three boosters take 3 × 112 + 2 × 8 = 352 of the well's 420. A fourth kind of good would
        // need 472 and a wider well.
        GoodsRow(kit::Well(card, "", {420, 160}).At(anchor::kBottom, {0, 260}), offer);
        PriceButton(card, offer, {340, kPriceSize.y}).At(anchor::kBottom, {0, 108});
    }

    WideParts WideCard(const Offer& offer, const kit::Words& name, LocalizationContents line) {
        Node& card = Frame(284);
        kit::Picture(card, "", "shop/card_blue").Stretch();
        Showpiece(card, offer, 260).At(anchor::kLeft, {164, 12}).scale = Vec2{0.92f};
        // Title and description start on the same line at the left: 636 - 650 / 2 and 494 - 366 /
        // 2 are both 311. Change a width and its position must change too.
        const auto title = kit::Text(card, "title", name, kit::Outlined(60, kit::Blue).Left());
        title.Sized({650, 80}).At(anchor::kTopLeft, {636, -68});
        kit::Text(card, "description", line, kit::Body(36).Left().Wrapped())
            .Sized({366, 110})
            .At(anchor::kBottomLeft, {494, 118});
        PriceButton(card, offer).At(anchor::kBottomRight, {-174, 110});
        return {card, title};
    }

    /// A wide card with a rosette that tells for how long. Gives its title.
    kit::Piece<Label> TimedCard(const Offer& offer, const kit::Words& name, LocalizationContents line) {
        const WideParts parts = WideCard(offer, name, line);
        const auto rosette = kit::Icon(parts.card, "", "shop/tag", 136).At(anchor::kTopRight, {-64, -34}).Turned(-10);
        // The text is a child of the rosette, so it turns with it. The product's first amount is
        // read as minutes.
        ShowDuration(*kit::Text(rosette, "duration", "", kit::Outlined(34, kit::Coral)).Stretch(Edges::All(12)),
                     offer.Amount());
        return parts.title;
    }

    ShopUIController::Setup& setup;
};

// Blocks touches, so that a press beside the goods does not reach what lies beneath.
void BuildBackdrop(Node& parent) {
    kit::Backdrop(parent, "stage/backdrop_home").Colored(Color::Hex(0x8878B8))->blocksTouches = true;
}

/// A bar that reaches up behind the cut-out, over a striped awning. Gives the back button.
kit::ButtonPiece BuildHeader(Node& area, ShopHost host) {
    // Hung by its lower edge, so the scallops end at kAwningBottom whatever the picture's height.
    kit::Picture(area, "", "shop/awning").Pivoted(anchor::kBottom).At(anchor::kTop, {0, -kAwningBottom});
    const auto hang = [&](Color color, float drop) {
        kit::Fill(area, "", color)
            .Pivoted(anchor::kBottom)
            .At(anchor::kTop, {0, -drop})
            .Sized({0, 600})
            .StretchAcross();
    };
    // Longest first, since each fill covers the one before it but for a strip: 6 of ink and 8 of
    // gold remain below the indigo. Each is 600 high, so the indigo one reaches 424 above the
    // area's top.
    hang(kit::kInk, kBarHeight + 14);
    hang(kit::kGold, kBarHeight + 8);
    hang(kit::kIndigo, kBarHeight);
    // Clear of the gem counter's swell beside it.
    kit::Text(area, "title", SHOP, kit::Gilded(kit::kTitle).Left()).Sized({240, 120}).At(anchor::kTopLeft, {156, -90});
    // Where bought gems fly to.
    if (host == ShopHost::Popup) BuildGemCounter(area, "").indicator.At(anchor::kTopLeft, kHudGemsPlace);
    return kit::RoundCloseButton(area, "backButton").At(anchor::kTopRight, {-96, -96});
}

}  // namespace

ShopParts BuildShop(Node& parent, ShopHost host) {
    const bool onPage = host == ShopHost::Page;
    Node& shop = kit::Group(parent, "ShopUIController");
    // There are two switches. This outer node holds the controller and starts on for a page but
    // off for a popup, while the inner panel starts off for both.
    shop.SetActive(onPage);
    Node& mainPanel = kit::Group(shop, "");
    mainPanel.SetActive(false);
    mainPanel.Add<Mask>();
    // A page has its backdrop from BuildShopPage, outside this panel.
    if (!onPage) BuildBackdrop(mainPanel);

    Node& area = kit::SafeArea(mainPanel, "");
    const auto list = kit::ScrollList(area, "scrollRect", 16);
    // On a page the list ends above the tab bar. A popup covers that bar, so its list runs down to
    // the bottom of the area.
    list.Stretch({.bottom = onPage ? kPageBottom : 0, .top = kListTop});
    Stack::Setup& spacing = list->Content().Get<Stack>()->layout;
    // The list begins behind the scallops, and this padding of 316 - 240 = 76 brings the first
    // frame clear of them when the list is at its top.
    spacing.paddingStart = kAwningBottom - kListTop;
    spacing.paddingEnd = kit::kGroupGap;

    // Built after the list, so that the awning and bar lie over goods that scroll up beneath them.
    const auto backButton = BuildHeader(area, host);
    ShopUIController::Setup setup{.scrollRect = list, .backButton = backButton, .mainPanel = mainPanel};
    // Must run before the setup is moved away on the next line, as the frames and offer buttons
    // are added here.
    Shelves(setup).Stock();
    return {shop.Add<ShopUIController>(std::move(setup)), backButton, list};
}

PageEnds BuildShopPage(menus::TabPage& page) {
    // The backdrop is the page's own, since the back button closes the shop before the page has slid away.
    BuildBackdrop(page.GetNode());
    // The shop gets a canvas of its own within the page, which the tab controller receives
    // together with the shop's controller.
    auto& canvas = kit::Group(page.GetNode(), "").Add<Canvas>();
    const ShopParts shop = BuildShop(canvas.GetNode(), ShopHost::Page);
    page.GetNode().Add<menus::ShopPageTabController>({
        .shopUIController = shop.controller,
        .tabPage = page,
        .tabCanvas = canvas,
    });
    // Only the list ends on the tab bar, so it is the one node whose lower edge has to follow the
    // bar's height.
    return {shop.list};
}

}  // namespace quorvex::scenes

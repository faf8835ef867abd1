/*
 * Puts nine offer windows under the popups node, one builder to a window, and adds to each the
 * component that runs it. Five of them go through BuildOffer, which lays out the common pattern
 * and returns its parts for the component's fields; the others place their own. A window's parts
 * follow one another in the order they are created, so the order of the calls matters, even inside
 * a braced initializer. Labels created with empty text are passed to the component, and texts that
 * are fixed here mostly are not.
 */
#include "scenes/popups/offer_popups.h"

#include "menus/popups/offers/back_from_shop_popup.h"
#include "menus/popups/offers/bankrupt_skipturn_popup.h"
#include "menus/popups/offers/bonus_level_offer_popup.h"
#include "menus/popups/offers/bonus_level_retry_popup.h"
#include "menus/popups/offers/booster_shop_pop_up.h"
#include "menus/popups/offers/no_streak_decrease_offer_popup.h"
#include "menus/popups/offers/not_enough_gem_popup.h"
#include "menus/popups/offers/not_enough_life_popup.h"
#include "menus/popups/offers/not_enough_to_buy_vowel_popup.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using namespace menus;
using enum LocalizationContents;

/// The pattern of most offers: a title, a picture, one line, an ad on the left and gems on the right.
struct Offer {
    kit::Piece<Image> picture;
    // `price` is the buy button's own label under another name, not a text beside the button.
    kit::Piece<Label> description, price;
    kit::ButtonPiece close, ad, buy;
};

/// Lowers an offer that shows the gem counter so far that its marquee keeps a gap to the counter even at the top of the
/// popup's swell, on its way in and out. The taller the offer, the more it swells.
void ClearOfGemCounter(Node& window, float drop) {
    // y grows upwards, so this moves the window down. It is relative to where the window stands,
    // so two calls add up.
    window.position.y -= drop;
}

// The names given to the price and the description differ between popups, as in "buyPriceText" and
// "gemCostText", so they are passed in. The ad button is made before the gem button, which puts it
// on the left.
Offer BuildOffer(Node& window, std::string_view sprite, const kit::Words& words, std::string priceName,
                 std::string descriptionName = "descriptionText") {
    const auto picture = kit::Illustration(window, sprite);
    const auto description = kit::Paragraph(window, words, std::move(descriptionName));
    Node& row = kit::ButtonRow(window);
    const auto ad = kit::AdButton(row, "watchAdButton");
    const auto buy = kit::GemButton(row, "buyButton");
    return {picture, description, kit::LabelOf(buy).Named(std::move(priceName)), kit::CloseButton(window), ad, buy};
}

void BuildBankruptSkipturn(Node& popups) {
    // One window serves two cases, the bankrupt and the skipped turn. Title and description
    // therefore start empty, and the component gets the title, the picture and both logos; the
    // bankrupt one is only the picture it starts with.
    Node& window = kit::Window(popups, "BankruptSkipturnPopup", "");
    ClearOfGemCounter(window, 30);
    const Offer offer = BuildOffer(window, "picture/bankrupt", "", "buyButtonPriceText");
    window.Add<BankruptSkipturnPopup>({
        .closeButton = offer.close,
        .watchAdButton = offer.ad,
        .buyButton = offer.buy,
        .buyButtonPriceText = offer.price,
        .descriptionText = offer.description,
        .title = kit::TitleOf(window),
        .mainLogo = offer.picture,
        .bankruptLogo = &FindSprite("picture/bankrupt"),
        .skipLogo = &FindSprite("picture/skip_turn"),
    });
}

void BuildNotEnoughLife(Node& popups) {
    // The title is a number and an inline heart, so it needs no translation. This is the one offer
    // from BuildOffer that is not lowered for the gem counter.
    Node& window = kit::Window(popups, "NotEnoughLifePopup", "+1 <sprite=icon/heart>", kit::Violet);
    const Offer offer = BuildOffer(window, "picture/not_enough_lives", NO_LIVES_LEFT, "buyPriceText");
    window.Add<NotEnoughLifePopup>({
        .closeButton = offer.close,
        .watchAdButton = offer.ad,
        .buyButton = offer.buy,
        .buyPriceText = offer.price,
        .descriptionText = offer.description,
    });
}

void BuildNoStreakDecrease(Node& popups) {
    Node& window = kit::Window(popups, "NoStreakDecreaseOfferPopup", STREAK_BAR_TITLE);
    ClearOfGemCounter(window, 100);
    const Offer offer = BuildOffer(window, "picture/keep_streak", LOSE_THE_STREAK, "buyPriceText");

    Node& stakes = kit::Row(window, "", 104, 72);
    // The row is created after the whole offer and would end up below the buttons. Taking the
    // description's index puts it between the picture and the description, which moves down by
    // one.
    stakes.SetSiblingIndex(offer.description.GetNode().SiblingIndex());
    const auto streak = kit::Counter(stakes, "", "icon/flame");
    // The component gets the label, to write the amount, and also the whole counter as moneyRow,
    // so that it can treat coin and number as one.
    const auto money = kit::Counter(stakes, "", "icon/coin", kit::Plus::Without, {300, 88});
    window.Add<NoStreakDecreaseOfferPopup>({
        .closeButton = offer.close,
        .watchAdButton = offer.ad,
        .buyButton = offer.buy,
        .currntStreak = streak.label.Named("currntStreak"),
        .moneyFromnLevelText = money.label.Named("moneyFromnLevelText"),
        .buyPriceText = offer.price,
        .moneyRow = money.node,
    });
}

void BuildNotEnoughToBuyVowel(Node& popups) {
    Node& window = kit::Window(popups, "NotEnoughToBuyVowelPopup", VOWEL, kit::Violet);
    ClearOfGemCounter(window, 146);
    const Offer offer = BuildOffer(window, "picture/vowel_offer", "", "gemCostText");
    // The text button is created here, after BuildOffer has made its row of buttons, and so comes
    // below them. It is a second way to decline, next to the close button.
    window.Add<NotEnoughToBuyVowelPopup>({
        .closeButton = offer.close,
        .watchAdButton = offer.ad,
        .buyButton = offer.buy,
        .noThanksButton = kit::TextButton(window, "noThanksButton", NO_THANKS),
        .descriptionText = offer.description,
        .gemCostText = offer.price,
    });
}

void BuildBonusLevelRetry(Node& popups) {
    Node& window = kit::Window(popups, "BonusLevelRetryPopup", BONUS_RETRY);
    ClearOfGemCounter(window, 60);
    // This popup's description is named "description", not the default "descriptionText". Its
    // words are fixed, so the component does not receive it.
    const Offer offer =
        BuildOffer(window, "picture/bonus_retry", BONUS_LEVEL_RETRY_DESC, "buyPriceText", "description");
    window.Add<BonusLevelRetryPopup>(
        {.closeButton = offer.close, .watchAdButton = offer.ad, .buyButton = offer.buy, .buyPriceText = offer.price});
}

void BuildNotEnoughGem(Node& popups) {
    Node& window = kit::Window(popups, "NotEnoughGemPopup", FREE_GEMS, kit::Violet);
    kit::Illustration(window, "picture/not_enough_gems");
    kit::Paragraph(window, NO_GEMES_LEFT, "descriptionText")->style.size = kit::kButtonText;
    kit::Paragraph(window, NOT_ENOUGH_GEM_DES);
    // What is short here is gems, so the row holds an ad button alone and there is no price to
    // show.
    window.Add<NotEnoughGemPopup>({
        .closeButton = kit::CloseButton(window),
        .watchAdButton = kit::AdButton(kit::ButtonRow(window), "watchAdButton"),
    });
}

void BuildBackFromShop(Node& popups) {
    Node& window = kit::Window(popups, "BackFromShopPopup", FREE_GEMS, kit::Violet);
    kit::Illustration(window, "picture/free_gems");
    const auto description = kit::Paragraph(window, "");
    Node& row = kit::ButtonRow(window);
    // There is no close button; `noButton` is the way to decline. It is listed first, so it is
    // created first and stands on the left.
    window.Add<BackFromShopPopup>({
        .noButton = kit::Button(row, "noButton", LATER, kit::Violet),
        .yesButton = kit::AdButton(row, "yesButton"),
        .description = description,
    });
}

void BuildBonusLevelOffer(Node& popups) {
    Node& window = kit::Window(popups, "BonusLevelOfferPopup", "BONUS", kit::Violet);
    kit::Illustration(window, "picture/bonus_level");
    kit::Paragraph(window, BONUS_POP_DESC);

    const auto play = kit::Button(window, "playButton", PLAY, kit::Green, {640, 190});
    // The button is 640 wide. The label keeps 44 free on the left and 330 on the right, so it ends
    // at 310, exactly where the cost begins.
    kit::LabelOf(play).Stretch({.left = 44, .right = 330})->style.size = kit::kTitle;
    Node& face = kit::FaceOf(play);
    // Despite its name, this node holds both the coin and the price, so switching it off removes
    // the two together. The ad icon lies over the same part of the button. Neither is hidden here:
    // BonusLevelOfferPopup gets both and has to choose.
    Node& cost = kit::Group(face, "moneyIcon").Stretch({.left = 310, .right = 32});
    kit::Icon(cost, "icon", "icon/coin").At(anchor::kLeft, {48, 0});
    const auto price = kit::Text(cost, "bonusLevelPriceText", "", kit::Outlined(64, kit::Green).Left());
    window.Add<BonusLevelOfferPopup>({
        .playButton = play,
        .noThanksButton = kit::TextButton(window, "noThanksButton", NO_THANKS),
        .moneyIcon = cost,
        .adIcon = kit::Icon(face, "adIcon", "icon/ad", 112).At(anchor::kRight, {-190, 0}),
        .bonusLevelPriceText = price.Stretch({.left = 104}),
    });
}

/// A strip with so many of a booster on its left, and room for a button on its right.
struct BoosterDeal {
    static constexpr Vec2 kButtonSize{360, 132};

    // Every strip starts with the hammer icon, which is kept in `icon` so that the shop's
    // component can be given it. The count is fixed text and is not kept.
    BoosterDeal(Node& window, int count) : row(kit::CardInset(window, "", {kit::kContentWidth, 148})) {
        icon = kit::Icon(row, "icon", "icon/hammer", 120).At(anchor::kLeft, {104, 0});
        kit::Text(row, "count", fmt::format("x{}", count), kit::OnCream(72).Heavy().Left())
            .Sized({160, 100})
            .At(anchor::kLeft, {268, 0});
    }

    // Moves a button to the right of its strip and returns it, so that it can be placed while the
    // component's fields are being filled in.
    static kit::ButtonPiece Place(const kit::ButtonPiece& button) { return button.At(anchor::kRight, {-196, -4}); }

    // The node belongs to the window's tree, so it remains after this short-lived struct is gone.
    Node& row;
    kit::Piece<Image> icon;
};

void BuildBoosterShop(Node& popups) {
    using enum core::Booster::BoosterType;
    // One art name finds two sprites: "hammer" gives "picture/booster_hammer" and "icon/hammer",
    // and both must exist. A Look keeps pointers to them, not copies.
    const auto look = [](LocalizationContents title, LocalizationContents description, const std::string& art) {
        return BoosterShopPopUp::Look{title, description, &FindSprite("picture/booster_" + art),
                                      &FindSprite("icon/" + art)};
    };

    Node& window = kit::Window(popups, "BoosterShopPopUp", "", kit::Violet);
    ClearOfGemCounter(window, 174);
    const auto picture = kit::Illustration(window, "picture/booster_hammer");
    // The tallest offer, so low that its picture is smaller than the others' to leave room for its three deals.
    picture.GetNode().Parent()->Sized({700, 377});
    const auto description = kit::Paragraph(window, "");
    // The strips are created from left to right, so they appear from the top as one for an ad, one
    // for gems and three for gems.
    const BoosterDeal forAd(window, 1), one(window, 1), three(window, 3);
    const auto ad = kit::AdButton(forAd.row, "buyWithRewardedButton", WATCH, BoosterDeal::kButtonSize);
    const auto buyOne = kit::GemButton(one.row, "buy1xButton", "", BoosterDeal::kButtonSize);
    const auto buyThree = kit::GemButton(three.row, "buy3xButton", "", BoosterDeal::kButtonSize);
    // One window serves three booster types, and `looks` holds what differs between them. Another
    // type needs an entry here. The art does not follow the type's name: Hint uses the hammer and
    // Time uses "second_chance".
    window.Add<BoosterShopPopUp>({
        .closeButton = kit::CloseButton(window),
        .buyWithRewardedButton = BoosterDeal::Place(ad),
        .buy1xButton = BoosterDeal::Place(buyOne),
        .buy3xButton = BoosterDeal::Place(buyThree),
        .picture = picture,
        .buyWithRewardedIcon = forAd.icon,
        .buy1xIcon = one.icon,
        .buy3xIcon = three.icon,
        .buy1xPriceText = kit::LabelOf(buyOne).Named("buy1xPriceText"),
        .buy3xPriceText = kit::LabelOf(buyThree).Named("buy3xPriceText"),
        .title = kit::TitleOf(window),
        .description = description,
        .looks = {{Hint, look(BOOSTER_HINT_TITLE, BOOSTER_HINT_DESCRIPTION, "hammer")},
                  {Time, look(BOOSTER_TIMER_TITLE, BOOSTER_TIMER_DESCRIPTION, "second_chance")},
                  {FreeGuess, look(BOOSTER_FREEGUESS_TITLE, BOOSTER_FREEGUESS_DESCRIPTION, "lucky_spin")}},
    });
}

}  // namespace

// No builder uses anything that another has made; they share only the parent. A new offer needs
// its own builder and a call here.
void BuildOfferPopups(Node& popups) {
    BuildBankruptSkipturn(popups);
    BuildNotEnoughLife(popups);
    BuildNoStreakDecrease(popups);
    BuildNotEnoughToBuyVowel(popups);
    BuildBonusLevelRetry(popups);
    BuildNotEnoughGem(popups);
    BuildBackFromShop(popups);
    BuildBonusLevelOffer(popups);
    BuildBoosterShop(popups);
}

}  // namespace quorvex::scenes

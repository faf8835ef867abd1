#include "scenes/hud/hud_layer.h"

#include "core/ui/top_layer_notch_adjust.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"
#include "level_ui/hud/life_indicator.h"
#include "level_ui/hud/money_indicator.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using namespace level_ui;

/// How a counter lies on its pill: the icon overhangs the pill's left end, and the digits keep a gap from the icon, and
/// from the plus or the pill's right end.
struct PillShape {
    float width, iconSize;
    /// From the pill's left end.
    float iconMiddle;
    Edges digits;
};

constexpr float kPillHeight = 88;

/// The gems' and the money's pills are wide enough for the longest that they show in the theme's smallest text: all
/// that KiloFormat writes. Their icons are small, since the pills stand close: at its largest, an icon's swell keeps a
/// gap to the pill before it.
constexpr PillShape SmallIconPill(float digitsRight) {
    constexpr float kDigitsWidth = 142, kIconSize = 88, kIconMiddle = 16;
    constexpr float kDigitsLeft = kIconMiddle + kIconSize / 2;
    return {
        kDigitsLeft + kDigitsWidth + digitsRight, kIconSize, kIconMiddle, {.left = kDigitsLeft, .right = digitsRight}};
}
constexpr PillShape kMoneyPill = SmallIconPill(14), kGemPill = SmallIconPill(82);  // The gems' digits skirt the plus.
/// The heart is larger than the pill is high, and holds the count of lives. It hangs from the pill's left end out to
/// the screen's margin, and swells away from the clock, which needs no more room than "29:59".
constexpr PillShape kLifePill{190, 120, 0, {.left = 56, .right = 10}};
constexpr float kIconSwell = 1.1f, kPillGap = 58;
constexpr Vec2 kPlusSize{56};
constexpr float kStripHeight = 220;
/// In the strip, from its top left corner, around the gems. The money ends a gap short of the settings button.
constexpr Vec2 kLifePlace{kHudGemsPlace.x - kGemPill.width / 2 - kPillGap - kLifePill.width / 2, kHudGemsPlace.y};
constexpr Vec2 kMoneyPlace{kHudGemsPlace.x + kGemPill.width / 2 + kPillGap + kMoneyPill.width / 2, kHudGemsPlace.y};
constexpr Vec2 kBurgerPlace{102, -146};
/// Over a level, in the corner that the contestants leave free: far enough right that the icon's swell keeps a gap to
/// the burger button, and high enough that the pill's end keeps one to the contestant's frame on the narrowest
/// screens.
constexpr Vec2 kVisitPlace{360, -72};

/// A counter on a button, under a node of its own that the indicator scales.
struct Pill {
    Node& node;
    kit::ButtonPiece button;
    kit::CounterParts counter;
    /// Holds the icon and swells with its right edge fixed, so the icon grows away from the digits.
    Node& swell;
};

template <typename Indicator>
struct IndicatorParts {
    kit::Piece<Indicator> indicator;
    kit::ButtonPiece button;
};

/// Spans the top of the screen, and keeps clear of the cut-out and the banner.
Node& TopStrip(Node& layer) {
    Node& strip = layer.AddChild().Pivoted(anchor::kTop).At(anchor::kTop).Sized({0, kStripHeight}).StretchAcross();
    strip.Add<core::TopLayerNotchAdjust>({});
    return strip;
}

Pill BuildPill(Node& parent, std::string name, std::string buttonName, std::string_view icon, const PillShape& shape,
               kit::Plus plus = kit::Plus::Without) {
    const Vec2 size{shape.width, kPillHeight};
    Node& node = parent.AddChild(std::move(name)).Sized(size);
    const auto button = kit::TouchArea(node, std::move(buttonName), size);
    button->touchPadding.left = shape.iconSize / 2 - shape.iconMiddle;  // The icon's overhang.
    button->settings.colorAnim = false;
    const auto counter = kit::Counter(kit::FaceOf(button), "", icon, plus, size);
    Node& swell = counter.node.AddChild().Sized(Vec2{shape.iconSize}).Pivoted(anchor::kRight);
    swell.At(anchor::kLeft, {shape.iconMiddle + shape.iconSize / 2, 0})
        .SetSiblingIndex(counter.icon->GetNode().SiblingIndex());
    counter.icon->GetNode().SetParent(swell);
    counter.icon.Sized(Vec2{shape.iconSize}).At(anchor::kCenter);
    if (counter.plus) counter.plus.Sized(kPlusSize);
    counter.label.Named("currencyText").Stretch(shape.digits);
    return {node, button, counter, swell};
}

Node& Sparkles(const Pill& pill) {
    return kit::Twinkles(pill.counter.icon, 2).Named("effect");
}

IndicatorParts<LifeIndicator> BuildLifeCounter(Node& strip) {
    const Pill pill = BuildPill(strip, "lifeIndicator", "lifeButton", "icon/heart", kLifePill);
    const auto inPill = [&](std::string name, const kit::Words& words, Color color) {
        const kit::Style style{pill.counter.label->style};
        return kit::Text(pill.counter.node, std::move(name), words, style.Colored(color)).Stretch(kLifePill.digits);
    };
    const auto timerText = pill.counter.label.Named("timerText");
    const auto unlimitedText = inPill("unlimitedLifeTimer", "", kit::kPaleGold);
    const auto count = kit::Text(pill.counter.icon, "currencyText", "", kit::Outlined(54, kit::Coral));
    return {pill.node.Add<LifeIndicator>({
                .indicator = {count.Sized({74, 66}).At(anchor::kCenter), pill.counter.icon, Sparkles(pill), pill.swell,
                              kIconSwell},
                .commonTimer = pill.node.Add<core::CommonTimer>({.timerText = timerText}),
                .timerText = timerText,
                .fullText = inPill("fullText", LocalizationContents::LIVES_FULL, kit::kLilac),
                // In its two largest parts, such as days:hours, so that days of unlimited lives fit the pill.
                .unlimitedLifeTimer = unlimitedText.GetNode().Add<core::CommonTimer>(
                    {.timerText = unlimitedText, .format = {.onlyTwoSegments = true}}),
                .heartSprite = &FindSprite("icon/heart"),
                .unlimitedHartSprite = &FindSprite("icon/heart_unlimited"),
            }),
            pill.button};
}

IndicatorParts<MoneyIndicator> BuildMoneyCounter(Node& strip) {
    const Pill pill = BuildPill(strip, "moneyIndicator", "moneyButton", "icon/coin", kMoneyPill);
    const auto badge = kit::Badge(pill.counter.node, "multiplierBadge");
    // Hangs from the middle, so that a visit over a level keeps it clear of the contestant's frame.
    badge.node.Sized({116, 52}).At(anchor::kBottom, {0, -8});
    badge.label->style.size = kit::kCaption;
    return {pill.node.Add<MoneyIndicator>({
                .indicator = {pill.counter.label, pill.counter.icon, Sparkles(pill), pill.swell, kIconSwell},
                .badge = badge.node,
                .moneyMultiplierText = badge.label.Named("moneyMultiplierText"),
            }),
            pill.button};
}

void BuildStrip(Node& root) {
    const auto canvas = kit::Layer(root, "Hud", kit::order::kHud);
    Node& strip = TopStrip(canvas);
    const auto life = BuildLifeCounter(strip);
    const auto gems = BuildGemCounter(strip, "gemButton");
    const auto money = BuildMoneyCounter(strip);
    Node& buttons = kit::Group(strip, "settingsButtonRoot");
    canvas.GetNode().Add<Hud>({
        .canvas = canvas,
        .frontSortingOrder = kit::order::kHudOverPopups,
        .lifeIndicator = life.indicator.At(anchor::kTopLeft, kLifePlace),
        .gemIndicator = gems.indicator.At(anchor::kTopLeft, kHudGemsPlace),
        .moneyIndicator = money.indicator.At(anchor::kTopLeft, kMoneyPlace),
        .lifeCanvas = life.indicator.GetNode().Add<Canvas>(),
        .settingsButton = kit::SquareButton(buttons, "settingsButton", "icon/gear").At(anchor::kTopRight, {-96, -97}),
        .burgerMenuButton =
            kit::SquareButton(buttons, "burgerMenuButton", "icon/menu").At(anchor::kTopLeft, kBurgerPlace).Hidden(),
        .lifeButton = life.button,
        .gemButton = gems.button,
        .moneyButton = money.button,
        .settingsButtonRoot = buttons,
        .burgerMenuReference = strip.AddChild("burgerMenuReference").At(anchor::kTopLeft, kBurgerPlace),
        .visitReference = strip.AddChild("visitReference").At(anchor::kTopLeft, kVisitPlace),
    });
}

void BuildFlyingCurrency(Node& root) {
    Node& layer = kit::Layer(root, "CurrencyAnimator", kit::order::kFlyingCurrency);
    layer.Add<CurrencyAnimator>({
        .unitPrefab = [](Node& parent) -> Image& { return *kit::Icon(parent, "unit", "icon/coin", 96); },
        .gemSprite = &FindSprite("icon/gem"),
        .moneySprite = &FindSprite("icon/coin"),
        .lifeSprite = &FindSprite("icon/heart"),
        .hintBoosterSprite = &FindSprite("icon/hammer"),
        .timeBoosterSprite = &FindSprite("icon/second_chance"),
        .guessBoosterSprite = &FindSprite("icon/lucky_spin"),
        .distanceReferenceTransform = layer.AddChild("distanceReferenceTransform").At(anchor::kCenter, {200, 0}),
        .jumpAttributes = {.minJumpDistance = 0.5f,
                           .maxJumpDistance = 1.1f,
                           .minJumpPower = 50,
                           .maxJumpPower = 120,
                           .jumpTime = 0.35f},
        .flyAttributes =
            {.ease = Ease::InQuad, .floatingTime = 0.55f, .controlPointDistance = 1, .controlPointDistance2 = 1.5f},
    });
}

}  // namespace

void BuildHud(Node& root) {
    BuildFlyingCurrency(root);
    BuildStrip(root);
}

GemCounterParts BuildGemCounter(Node& parent, std::string buttonName) {
    const Pill pill = BuildPill(parent, "gemIndicator", std::move(buttonName), "icon/gem", kGemPill, kit::Plus::With);
    return {pill.node.Add<GemIndicator>({pill.counter.label, pill.counter.icon, {}, pill.swell, kIconSwell}),
            pill.button};
}

GemCounterParts BuildPopupGemCounter(Node& layer) {
    auto counter = BuildGemCounter(TopStrip(layer), "gemIndicatorButton");
    // On the HUD's own, so that the lives beside it stay in view.
    counter.indicator.At(anchor::kTopLeft, kHudGemsPlace);
    return counter;
}

}  // namespace quorvex::scenes

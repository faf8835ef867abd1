/*
 * Lays out a page for trying the money effects: chips choose a motion, buttons play it for one
 * kind of money, and another chip switches the wind. It makes one particle effect for each pair of
 * motion and money, all inactive, and hands them to ShowMoney as a flat list. The controls are
 * subscribed only after ShowMoney has been added, since they call into it.
 */
#include "devtools/test_scripts/money_showcase.h"

#include <array>

#include "devtools/test_scripts/show_money.h"
#include "devtools/test_scripts/wind_zone.h"
#include "devtools/widgets/widgets.h"

namespace quorvex::devtools {
namespace {

struct Motion {
    const char *toggleName, *caption;
    Vec2 origin;
    ParticleSystem::Range direction, speed;
    int burst;
    float rate = 0, width = 0;
};

// Directions are in degrees, with 90 pointing up: FALLING's 260 to 280 drops from the top edge,
// and EXPLODE B's 75 to 105 rises from the bottom. A burst comes at once and a rate goes on for
// the effect's 3 seconds, so EXPLODE B gives about 10 + 30 × 3 = 100 pieces.
constexpr std::array<Motion, 6> kMotions{{
    {"Toggle Falling", "FALLING", anchor::kTop, {260, 280}, {100, 300}, 0, 24, 1080},
    {"Toggle Explode A -1", "EXPLODE A1", anchor::kCenter, {0, 360}, {300, 700}, 20},
    {"Toggle Explode A -2", "EXPLODE A2", anchor::kCenter, {0, 360}, {500, 1300}, 60},
    {"Toggle Explode A -3", "EXPLODE A3", anchor::kCenter, {45, 135}, {700, 1300}, 40},
    {"Toggle Explode A -4", "EXPLODE A4", anchor::kCenter, {0, 360}, {900, 900}, 36},
    {"Toggle Explode B", "EXPLODE B", anchor::kBottom, {75, 105}, {1400, 2000}, 10, 30},
}};

struct Money {
    const char *sprite, *caption;
};

// ShowMoney sets the size. With fewer entries than that, the rest would hold null texts.
constexpr std::array<Money, ShowMoney::kEffectsPerType> kMoney{
    {{"icon/coin", "COIN"}, {"icon/gem", "GEM"}, {"icon/star", "STAR"}, {"icon/heart", "LIFE"}}};

Node& AddEffect(Node& effects, const Motion& motion, const Money& money) {
    Node& effect = effects.AddChild(fmt::format("{} {}", motion.caption, money.caption));
    // Stays inactive until chosen; as playOnEnable is set below, activating the node is what plays
    // the effect.
    effect.At(motion.origin).Sized({motion.width, 0}).SetActive(false);
    effect.Add<ParticleSystem>({.sprite = money.sprite,
                                .burst = motion.burst,
                                .rate = motion.rate,
                                .duration = 3,
                                .playOnEnable = true,
                                .lifetime = {1.6f, 2.2f},
                                .speed = motion.speed,
                                .size = {70, 110},
                                .direction = motion.direction,
                                .spin = {-180, 180},
                                .gravity = {0, -1100}});
    return effect;
}

}  // namespace

void BuildMoneyShowcase(Node& page, Node& root) {
    ShowMoney::Setup parts;
    Node& effects = kit::Layer(root, "effectObjects", kit::order::kFlyingCurrency);
    Node& motions = kit::Grid(page, "tgGroup", 2, kit::kContentWidth, 16);
    for (const Motion& motion : kMotions) {
        Chip(motions, motion.toggleName, motion.caption, 380);
        // Keeps the effects of one motion together, in the order of kMoney. Counting from 0, the
        // gem effect of EXPLODE A1 is entry 1 × 4 + 1 = 5, and reordering either table moves it.
        for (const Money& money : kMoney) parts.effectObjects.emplace_back(AddEffect(effects, motion, money));
    }
    auto& group = motions.Add<ToggleGroup>();
    parts.tgGroup = group;

    parts.objWindzone = root.AddChild("objWindzone");
    parts.objWindzone->SetActive(false);
    parts.objWindzone->Add<WindZone>({.effects = effects, .strength = 900});

    Node& row = kit::ButtonRow(page, kSlimButtonHeight);
    std::vector<kit::ButtonPiece> buttons;
    for (const Money& money : kMoney) {
        // The size is read before the push, so the names begin with effectButton_1 and match the
        // numbers passed to ShowEffect below.
        buttons.push_back(
            SlimButton(row, fmt::format("effectButton_{}", buttons.size() + 1), money.caption, kit::Cream));
        const auto label = kit::LabelOf(buttons.back());
        label->style = kit::Plain();
        parts.buttonText.push_back(label.Colored(parts.defaultColor));
    }

    // parts is moved away here, so its handles must all be in place by now.
    auto& showcase = page.Add<ShowMoney>(std::move(parts));
    group.onChosen.Subscribe(showcase, &ShowMoney::ToggleGroup_Change);
    for (int index = 1; const auto& button : buttons) {
        // Each lambda holds its own copy of index, so the second button goes on passing 2 after
        // the loop has moved on.
        button->onClick.Subscribe(showcase, [&showcase, index] { showcase.ShowEffect(index); });
        ++index;
    }
    // Added to the page and not to the grid with the group, so the wind is switched apart from the
    // choice of motion.
    Chip(page, "windToggle", "WIND", 380)->onValueChanged.Subscribe(showcase, &ShowMoney::SwitchWindzone);
}

}  // namespace quorvex::devtools

/*
 * Builds the two tutorial parts of a level: the guide, which is handed the level's own buttons,
 * and the booster card with its faders. Both create nodes under the level's overlay and pass them
 * to a `level_ui` component, which does the work from then on. The booster canvas and its faders
 * start hidden.
 */
#include "scenes/tutorial/level_tutorials.h"

#include "level_ui/tutorial/booster_tutorial_ui.h"
#include "level_ui/tutorial/tutorial_contoller.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/pointing_hand.h"

namespace quorvex::scenes {
namespace {

void BuildGuide(const LevelScene& scene) {
    // The names must match those of the nodes under `scene.bottom`, and each node must carry a
    // `Button`, because the result of `Find` is used directly.
    const auto button = [&scene](std::string_view name) { return scene.bottom.Find(name)->Get<Button>(); };
    Node& root = kit::Group(scene.overlay, "TutorialContoller");
    // The hand is passed as a template, a function that builds one under the parent it is given,
    // so no hand is made at this point.
    root.Add<level_ui::TutorialContoller>({
        .tutorialHandPrefab = TutorialHandTemplate(kit::order::kTutorial),
        .spinButton = button("spinButton"),
        .guessButton = button("guessButton"),
        .checkGuessButton = button("checkGuessButton"),
        // Over the clock, which means nothing in the tutorial.
        .skipButtonRefPos = root.AddChild().At(anchor::kTopRight, {-172, 0}),
    });
}

kit::Piece<Image> EdgeFader(Node& parent, std::string name, Vec2 edge) {
    auto fader = kit::Veil(parent, std::move(name)).At(edge).Pivoted(anchor::kTop).StretchAcross().Hidden();
    // It hangs from its edge of the screen, and thins out towards the board.
    fader->SetSprite("ui/soft_edge");
    // The pivot is at the top, so at the bottom edge the fader would hang below the screen.
    // Mirroring it about that pivot turns it up into view, gradient included.
    if (edge == anchor::kBottom) fader.GetNode().scale.y = -1;
    return fader;
}

void BuildBoosterOverlay(Node& overlay) {
    constexpr Vec2 kCardSize{940, 270}, kIconPlace{140, 4};
    // The text column ends at 270 + 630 = 900, which leaves 40 of the card's width of 940 free on
    // the right.
    constexpr float kTextLeft = 270, kTextWidth = 630;

    Node& root = kit::Group(overlay, "BoosterTutorialUI");
    const auto canvas = kit::Layer(root, "", kit::order::kTutorial).Hidden();
    const auto topFader = EdgeFader(canvas, "topFader", anchor::kTop);
    const auto botFader = EdgeFader(canvas, "botFader", anchor::kBottom);
    const auto allPageFader = kit::Veil(canvas, "allPageFader").Hidden();

    Node& card = canvas.GetNode().AddChild();
    // The panel's bottom edge sits 84 above the centre of `card`, so a taller panel grows upwards,
    // and moving `card` moves everything on it.
    const auto panel = kit::Panel(card, "", kCardSize).Pivoted(anchor::kBottom).At(anchor::kCenter, {0, 84});
    kit::Glow(panel, Vec2{340}, 0.9f).At(anchor::kLeft, kIconPlace);
    // `y` is the middle of the line, measured from the middle of the panel: the title at 72 with
    // height 90 spans 27 to 117, within the panel's upper limit of 135.
    const auto line = [&](std::string name, const kit::Style& style, float y, float height) {
        const auto text = kit::Text(panel, std::move(name), "", style.Left()).Sized({kTextWidth, height});
        return text.Pivoted(anchor::kLeft).At(anchor::kLeft, {kTextLeft, y});
    };
    root.Add<level_ui::BoosterTutorialUI>({
        .canvas = canvas,
        .topFader = topFader,
        .botFader = botFader,
        .allPageFader = allPageFader,
        .card = card,
        .boosterIcon = kit::Icon(panel, "boosterIcon", "icon/hammer", 190).At(anchor::kLeft, kIconPlace),
        .boosterTitle = line("boosterTitle", kit::Gilded(64), 72, 90),
        .boosterDescription = line("boosterDescription", kit::Body().Wrapped(), -28, 116),
        .crush = &FindSprite("icon/hammer"),
        .secondChance = &FindSprite("icon/second_chance"),
        .luckySpin = &FindSprite("icon/lucky_spin"),
    });
}

}  // namespace

void BuildLevelTutorials(LevelScene& scene) {
    BuildGuide(scene);
    BuildBoosterOverlay(scene.overlay);
}

}  // namespace quorvex::scenes

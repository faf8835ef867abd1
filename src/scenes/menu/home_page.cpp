/*
 * Fills the menu's home page: scenery with the logo and cast at the back, the streak panel over
 * it, and the controls in front. The helpers build nodes and hand the pieces that must move or
 * change to components, such as MainMenuLogo for the lamps and PlayButton for its two looks.
 * BuildHomePage ties them together in a MainPage on the page's own node. The controls have a node
 * of their own, which is returned so that the caller can handle them apart from the scenery.
 */
#include "scenes/menu/home_page.h"

#include "menus/home/main_menu_logo.h"
#include "menus/home/main_page.h"
#include "menus/home/play_button.h"
#include "scenes/hud/avatar_shortcut_button.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/streak_panel.h"
#include "scenes/online/league_bar.h"

namespace quorvex::scenes {
namespace {

/// Narrow enough that, swelling to catch the eye, it keeps its distance from the avatar beside it.
constexpr Vec2 kPlaySize{590, 222};
// Far fewer flares than lamps: these five share all the points that LampPoints gives.
constexpr int kLiveLampCount = 5;

/// Where the logo's picture has its lamps, from its centre.
std::vector<Vec2> LampPoints() {
    constexpr Vec2 kRightHalf[] = {{152, 160},  {203, 154},  {253, 147},  {303, 137},  {352, 125},
                                   {401, 112},  {439, 81},   {444, 31},   {444, -20},  {444, -71},
                                   {442, -122}, {404, -149}, {354, -142}, {304, -134}, {254, -128},
                                   {203, -123}, {152, -119}, {102, -116}, {51, -115}};
    std::vector<Vec2> points;
    // Each point goes in with its mirror image, so the 19 listed give 38. A lamp on the middle
    // line, with x = 0, would go in twice.
    for (const Vec2 point : kRightHalf) points.insert(points.end(), {point, {-point.x, point.y}});
    return points;
}

void BuildLogo(Node& stage) {
    Node& logo = kit::Picture(stage, "logo", "splash/logo").At(anchor::kCenter, {0, 244});
    std::vector<Handle<menus::MainMenuLogoLamp>> lamps;
    lamps.reserve(kLiveLampCount);
    for (int i = 0; i < kLiveLampCount; ++i) {
        auto& flare = logo.AddChild().Add<ParticleSystem>({.sprite = "fx/spark",
                                                           .burst = 1,
                                                           .duration = 0,
                                                           .lifetime = {0.9f, 0.9f},
                                                           .speed = {0, 0},
                                                           .size = {56, 76},
                                                           .spin = {40, 80},
                                                           .fadeIn = 0.4f,
                                                           .fadeOut = 0.6f,
                                                           .capacity = 2});
        // The lamp sits on the flare's own node, so moving that node to another lamp point takes
        // the spark along.
        lamps.emplace_back(flare.GetNode().Add<menus::MainMenuLogoLamp>(flare));
    }
    // The flares are children of the logo, so points measured from the logo's centre serve as
    // their positions without conversion.
    logo.Add<menus::MainMenuLogo>({.lamps = std::move(lamps), .lampPoints = LampPoints()});
}

void BuildScenery(Node& panel) {
    Node& stage = kit::HomeStage(panel);
    BuildLogo(stage);
    // Placed relative to the horizon, so the cast follows if the horizon is moved.
    kit::Picture(stage, "cast", "stage/cast").At(anchor::kCenter, {0, kit::kHomeHorizon + 126});
}

Node& AddShine(const kit::ButtonPiece& button) {
    // The mask on this inset pane keeps the shine inside the button's face as it passes.
    Node& glass = kit::FaceOf(button).AddChild().Stretch({40, 14, 40, 12});
    glass.Add<Mask>();
    return kit::Picture(glass, "shine", "ui/shine").Faded(0.7f);
}

menus::PlayButton::Look BuildNormalLook(Node& parent) {
    const auto button = kit::Button(parent, "playButton", LocalizationContents::PLAY, kit::Green, kPlaySize);
    kit::LabelOf(button)->style = kit::Outlined(kit::kHero, kit::Green);
    return {button, AddShine(button)};
}

menus::PlayButton::Look BuildHardLook(Node& parent) {
    // Has the same name, size and place as the normal button and starts hidden, so the two can be
    // exchanged without a visible jump.
    const auto button = kit::BlankButton(parent, "playButton", kit::Coral, kPlaySize).Hidden();
    Node& face = kit::FaceOf(button);
    // Inset by 52 on one side, to make room for the second line at the bottom of the face.
    kit::Text(face, "label", LocalizationContents::PLAY, kit::Outlined(100, kit::Coral)).Stretch({40, 52, 40, 4});
    kit::Text(face, "hardLabel", LocalizationContents::HARD_LEVEL,
              kit::Outlined(38, kit::Coral).Colored(kit::kPaleGold))
        .At(anchor::kBottom, {0, 40})
        .Sized({480, 56});
    return {button, AddShine(button)};
}

menus::PlayButton& BuildPlayButton(Node& parent) {
    Node& play = parent.AddChild().At(anchor::kBottom, {0, 354}).Sized(kPlaySize);
    // Added first, to lie behind the buttons. It is larger than they are by 125 at either side and
    // by 59 above and below.
    kit::Glow(play, {840, 340}, 0.45f);
    const auto normal = BuildNormalLook(play), hard = BuildHardLook(play);
    const auto twinkles = kit::Twinkles(play);
    const kit::Plate flag = kit::Tag(play, "moneyMultiplierFlagObj", "");
    // Half the button's width is 295 and half its height 111, so the flag's centre falls just
    // inside the upper right corner and the flag hangs over the edge.
    flag.node.At(anchor::kCenter, {284, 78});
    return play.Add<menus::PlayButton>({.normal = normal,
                                        .hard = hard,
                                        .moneyMultiplierFlagObj = flag.node,
                                        .moneyMultiplierText = flag.label.Named("moneyMultiplierText"),
                                        .spreadingParticles = twinkles});
}

}  // namespace

Node& BuildHomePage(menus::TabPage& page) {
    Node& panel = page.GetNode().AddChild().Stretch();
    BuildScenery(panel);
    // The controller sits on the page's node, while what it controls is built inside the panel.
    page.GetNode().Add<menus::StreakSystemController>(BuildStreakPanel(panel));

    Node& controls = panel.AddChild().Stretch();
    BuildLeagueBar(controls).At(anchor::kBottom, {16, 559});
    BuildAvatarShortcut(controls).At(anchor::kBottomLeft, {112, 316});
    // The play button is built within this initialiser, after the league bar and the avatar, and
    // so lies over them where they meet.
    page.GetNode().Add<menus::MainPage>({.tabPage = page, .playButton = BuildPlayButton(controls), .panel = panel});
    return controls;
}

}  // namespace quorvex::scenes

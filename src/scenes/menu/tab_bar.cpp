#include "scenes/menu/tab_bar.h"

#include "menus/pages/tab_group.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorial/pointing_hand.h"

namespace quorvex::scenes {
namespace {

using Type = menus::TabPage::Type;

/// Over the HUD, so that nothing but the League tab can be pressed.
constexpr int kTutorialHandOrder = kit::order::kHud + 50;

menus::TabBarButton& BuildTab(Node& bar, std::string name, Type type, std::string_view sprite,
                              const kit::Words& words) {
    const auto button = kit::TouchArea(bar, std::move(name)).Stretch();
    Node& face = kit::FaceOf(button);
    const auto glow = kit::Glow(face, Vec2{190}, 0).At(anchor::kTop, {0, -60});
    const auto icon = kit::Icon(face, "icon", sprite, 112).At(anchor::kTop, {0, -78});
    const auto caption =
        kit::Text(face, "caption", words, kit::Outlined(36)).At(anchor::kTop, {0, -156}).Sized({250, 54});
    return button.GetNode().Add<menus::TabBarButton>({
        .tabPageType = type,
        .button = button,
        .selectedTabIcon = icon,
        .selectedTabIconImage = glow,
        .caption = caption.Colored(kit::kLilac),
        .selectedCaptionColor = Color{},
        .lockMark = kit::Icon(face, "lockMark", "icon/lock", 76).At(anchor::kTop, {34, -94}).Hidden(),
    });
}

core::ButtonWarningIcon& BuildWarningIcon(Node& tab) {
    const kit::Plate badge = kit::Badge(tab, "leaderboardButtonWarningIcon", "!");
    badge.node.At(anchor::kTop, {66, -36}).SetActive(false);
    return tab.Add<core::ButtonWarningIcon>({.warningImage = badge.node.Get<Image>()});
}

/// In the league bar's place on the home page, which stays empty until the league opens: a gap above Play's tag, and
/// clear of the cast above. It grows from its tail, which points down at the League tab beside the tag. It keeps its
/// height above the bar's top, as the home page's controls move up with the bar over a screen's lower edge.
Node& BuildLockedNotice(Node& bar) {
    constexpr Vec2 kSize{720, 104};
    constexpr Vec2 kTail{0.925f, 0};
    constexpr float kBottomOverScreenEdge = 514;
    const kit::Plate bubble =
        kit::SpeechBubble(bar, "buttonLockedWarning", LocalizationContents::LEAGUE_CONDITION, kSize);
    const Vec2 tail{-kit::kMargin - kSize.x * (1 - kTail.x), kBottomOverScreenEdge - kTabBarHeight};
    bubble.node.Pivoted(kTail).At(anchor::kTopRight, tail).SetActive(false);
    bubble.node.Find("tail")->At(kTail, {0, 11});
    return bubble.node;
}

}  // namespace

Node& BuildTabBar(Node& layer, menus::MainMenuPages& pages) {
    const auto bar = kit::Picture(layer, "TabGroup", "ui/tab_bar");
    bar.Pivoted(anchor::kBottom).At(anchor::kBottom).Sized({0, kTabBarHeight}).StretchAcross()->blocksTouches = true;

    auto& shop = BuildTab(bar, "Tab_Shop", Type::Shop, "icon/shop", LocalizationContents::SHOP);
    auto& home = BuildTab(bar, "Tab_Home", Type::Home, "icon/home", LocalizationContents::HOME);
    auto& league = BuildTab(bar, "Tab_League", Type::League, "icon/trophy", LocalizationContents::LEAGUES);
    const auto highlight = kit::Picture(home.GetNode(), "tabScrollBarPanel", "ui/tab_raised");
    bar.GetNode().Add<menus::TabGroup>({
        .tabButtons = {shop, home, league},
        .snapper = pages,
        .tabScrollBarPanel = highlight.Stretch({.left = 30, .right = 30, .top = -kRaisedTab}),
        .leaderboardButtonWarningIcon = BuildWarningIcon(league.GetNode()),
        .buttonLockedWarning = BuildLockedNotice(bar.GetNode()),
        .tutorialHandPrefab = TutorialHandTemplate(kTutorialHandOrder),
        .leagueButtonTutorialHandPointReference = league.GetNode().AddChild().At(anchor::kTop, {-20, -40}),
    });
    return bar;
}

}  // namespace quorvex::scenes

/*
 * Builds one window with four tabs over four pages. The toggle of a tab shows or hides its page,
 * and a ToggleGroup on the row of tabs keeps one of them on. The pages connect their buttons to
 * components, which do the work from then on, while the status line of the last page follows two
 * events of FirebaseController. Pages with parts that lie outside the window also receive the
 * root.
 */
#include "devtools/test_scripts/test_scripts_scene.h"

#include "core/runtime/thread_dispatcher.h"
#include "devtools/test_scripts/content_bounds_controller.h"
#include "devtools/test_scripts/daily_gift_json.h"
#include "devtools/test_scripts/firebase_controller.h"
#include "devtools/test_scripts/money_showcase.h"
#include "devtools/test_scripts/my_ad_manager_temp.h"
#include "devtools/test_scripts/tarvel_gdpr_tester.h"
#include "devtools/test_scripts/test_button.h"
#include "devtools/widgets/toggle_group.h"
#include "devtools/widgets/widgets.h"
#include "scenes/consent/consent_screens.h"

namespace quorvex::devtools {
namespace {

/// All pages have one height, so that the tabs stay under the finger.
constexpr float kPageHeight = 760;

// Makes a page and the tab that opens it, and returns the page for the caller to fill. The name
// \"money\" gives the nodes \"moneyPage\" and \"moneyTab\".
Node& AddPage(Node& tabs, Node& pages, const std::string& name, const std::string& caption) {
    Node& page = kit::Column(pages, name + "Page", kit::kContentWidth);
    // Each page begins hidden, and the ToggleGroup opens the first one by turning its tab on.
    page.SetActive(false);
    const auto tab = Chip(tabs, name + "Tab", caption, 188);
    // Follows the state of the toggle and not the tap, so a page also closes when the group turns
    // its tab off in favour of another.
    tab->onValueChanged.Subscribe(page, [&page, tab] { page.SetActive(tab->IsOn()); });
    return page;
}

void AddBoundsOutline(Node& area, float inset) {
    constexpr Color kRed = Color::Hex(0xFF0000);
    constexpr float kThickness = 4;
    Node& outline = area.AddChild("outline");
    // Side 0 gives the bottom and left edges, side 1 the top and right ones. Equal anchors on one
    // axis pin a bar to its edge, and 0 to 1 on the other stretches it along the area.
    for (const float side : {0.f, 1.f}) {
        Node& level = kit::Fill(outline, "", kRed).Sized({kThickness, kThickness});
        level.anchorMin = {0, side};
        level.anchorMax = {1, side};
        Node& upright = kit::Fill(outline, "", kRed).Sized({kThickness, kThickness});
        upright.anchorMin = {side, 0};
        upright.anchorMax = {side, 1};
    }
    // The two corner nodes mark the bounds, moved inwards by `inset`. With 36 they sit at (36,
    // -36) from the top left and (-36, 36) from the bottom right, as y grows upwards.
    area.Add<ContentBoundsController>({
        .topLeftCornerReferenceObject = area.AddChild().At(anchor::kTopLeft, {inset, -inset}),
        .bottomRightCornerReferenceObject = area.AddChild().At(anchor::kBottomRight, {-inset, inset}),
        .outline = outline,
    });
}

void BuildTweenPage(Node& page) {
    const auto wheel = kit::Illustration(page, "level/spin_base", "wheel").Sized({320, 320});
    kit::Icon(wheel, "", "icon/star", 170);
    // The outline belongs to the wheel's parent, because TestButton rotates the wheel node itself
    // and would turn an outline below it as well.
    AddBoundsOutline(*wheel.GetNode().Parent(), 36);
    page.Add<DailyGiftJson>();

    auto& test = page.Add<TestButton>({.wheel = wheel, .spinSpeed = 180, .spinAngle = 900});
    Node& tweens = kit::ButtonRow(page, kSlimButtonHeight);
    SlimButton(tweens, "spinButton", "SpinTest", kit::Green)->onClick.Subscribe(test, &TestButton::Spin);
    SlimButton(tweens, "timeScaleButton", "Speed up", kit::Blue)->onClick.Subscribe(test, &TestButton::TimeScale);
    Node& logs = kit::ButtonRow(page, kSlimButtonHeight);
    SlimButton(logs, "getNamesButton", "Log names", kit::Violet)->onClick.Subscribe(test, &TestButton::GetNames);
    SlimButton(logs, "clickButton", "Log a click", kit::Violet)->onClick.Subscribe(test, &TestButton::OnClick);
}

void BuildConsentPage(Node& page, Node& root) {
    // The layer hangs from the root and not from the page, so its visibility is its own and does
    // not follow the tab.
    Node& settingsTab = kit::Layer(root, "settingsTab", kit::order::kPanels).Hidden();
    kit::Veil(settingsTab);
    Node& window = kit::Window(settingsTab, "", "SETTINGS");
    kit::Paragraph(window, "A privacy button shows below where the region calls for one.");
    scenes::BuildPrivacySettingsButton(window);
    // The window stays active inside its hidden layer, so TarvelGdprTester has a single node to
    // switch, the layer.
    window.SetActive(true);

    kit::Illustration(page, "icon/shield").Sized({280, 280});
    kit::Paragraph(page, "After a reset, the next start asks for consent again where the region calls for it.");
    Node& row = kit::ButtonRow(page, kSlimButtonHeight);
    // Its OnStart runs the consent step, which therefore waits until this page is first opened.
    page.Add<MyAdManagerTemp>();
    page.Add<TarvelGdprTester>({
        .resetConsentButton = SlimButton(row, "resetConsentButton", "Reset", kit::Coral),
        .openSettingsButton = SlimButton(row, "openSettingsButton", "Settings", kit::Blue),
        .closeSettingsButton = kit::CloseButton(window, "closeSettingsButton"),
        .settingsTab = settingsTab,
    });
}

void BuildConfigPage(Node& page) {
    kit::Illustration(page, "icon/globe").Sized({280, 280});
    const auto status = kit::Paragraph(page, "Starting the remote configuration...", "statusText");
    // Both events are reached through the class, so the text can subscribe before a controller
    // exists.
    FirebaseController::OnInitialized().Subscribe(*status, [status] { status->SetText("The service has answered."); });
    FirebaseController::OnRemoteConfigValuesUpdated().Subscribe(
        *status, [status] { status->SetText("The fetch has ended. The log tells how."); });
    // Comes after the subscriptions, so that the status text misses nothing the controller raises
    // as it starts.
    page.AddChild("FirebaseController").Add<FirebaseController>();
}

}  // namespace

void BuildTestScripts(Node& root) {
    core::ThreadDispatcher::Init();
    scenes::BuildConsentManager(root);

    Node& window = StageWindow(root, "TestScripts", "TEST SCRIPTS");
    Node& tabs = kit::Row(window, "", kSlimButtonHeight, 8);
    Node& pages = window.AddChild().Sized({kit::kContentWidth, kPageHeight});
    BuildMoneyShowcase(AddPage(tabs, pages, "money", "Money"), root);
    BuildTweenPage(AddPage(tabs, pages, "tween", "Tweens"));
    BuildConsentPage(AddPage(tabs, pages, "consent", "Consent"), root);
    BuildConfigPage(AddPage(tabs, pages, "config", "Config"));
    // Has to come after the tabs: the group subscribes to the toggles it finds when it is created,
    // and throws if there are none.
    tabs.Add<ToggleGroup>();
}

}  // namespace quorvex::devtools

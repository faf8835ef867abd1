/*
 * Builds the node trees of the debug console's screens: the options page, the designer panel and
 * the table of remote values. The builders create nodes and collect handles to them, and
 * DebugConsole, DesignerPanel and RCPTableScreen receive those handles as a Page or a Setup. What
 * is wired here is the option buttons and the look of the toggles; the rest is left to those
 * components. The three functions at the end are the ways in: one installs the console, and each
 * of the others creates its screen anew at every call.
 */
#include "devtools/console/console_screens.h"

#include "devtools/console/debug_console.h"
#include "devtools/console/debug_options.h"
#include "devtools/console/designer_panel.h"
#include "devtools/console/rcp_table_screen.h"
#include "flow/feedback/audio_manager.h"
#include "scenes/kit/kit.h"

namespace quorvex::devtools {
namespace {

namespace kit = scenes::kit;
using flow::TestParametersSO;

// What the console opens lies over it.
constexpr int kDesignerOrder = kit::order::kDebugConsole + 10, kRemoteValuesOrder = kit::order::kDebugConsole + 20;

// The widths depend on each other: three options of 304 and two gaps of 12 fill the list's 936
// exactly, inside a sheet of 1008.
constexpr float kSheetWidth = 1008, kListWidth = 936, kSheetHeader = 128, kTightGap = 12;
constexpr int kOptionColumns = 3;
constexpr Vec2 kOptionSize{304, 140};
constexpr int kLongestLevelId = 12;
/// Room for a progress snapshot.
constexpr int kLongestOptionText = 2000;
constexpr Vec2 kParameterSize{400, kit::kSmallButtonSize.y};
// What a row has left beside its control, so that caption, gap and control add up to the content
// width.
constexpr float kParameterCaptionWidth = kit::kContentWidth - kit::kGap - kParameterSize.x;

// Items that scroll go under rows, while what must stay put, such as a refresh button, goes on
// panel. The struct holds references and owns neither node.
struct Sheet {
    Node& panel;
    Node& rows;
    kit::ButtonPiece closeButton;
};

/// A panel as tall as the screen, with a list that scrolls between its title and a footer of that height.
Sheet BuildSheet(Node& layer, const std::string& title, float footer = kit::kMargin) {
    kit::Veil(layer);
    Node& panel = kit::Panel(kit::SafeArea(layer, ""), "", {}).Stretch({.bottom = kit::kMargin, .top = 130});
    // Putting both x anchors at the centre undoes the stretch sideways only, so the width can be
    // set while the height still follows the screen.
    panel.anchorMin.x = panel.anchorMax.x = anchor::kCenter.x;
    panel.size.x = kSheetWidth;
    const auto list = kit::ScrollList(panel, "list", kTightGap).Stretch({.bottom = footer, .top = kSheetHeader});
    kit::Marquee(panel, "title", title, kit::Violet).node.At(anchor::kTop);
    return {panel, list->Content(), kit::RoundCloseButton(panel).At(anchor::kTopRight, {-44, -28})};
}

/// A mistake in what was typed is the tester's, and is only logged.
void RunOnPress(Button& button, const DebugOption& option, std::function<std::string()> typed = {}) {
    // The option and the reader of the typed text are captured by value, because the handler
    // outlives this call.
    button.onClick.Subscribe(button, [option, typed = std::move(typed)] {
        flow::AudioManager::PlayGenericButtonSound();
        // Catches std::invalid_argument alone; another exception passes on to whoever raised the
        // click.
        try {
            // An empty function marks an option that takes no text.
            typed ? option.action(typed()) : option.Run();
        } catch (const std::invalid_argument& error) {
            LogError("{}: {}", option.name, error.what());
        }
    });
}

kit::ButtonPiece OptionButton(Node& parent, const DebugOption& option) {
    auto button = kit::BlankButton(parent, std::string(option.name), kit::Cream, kOptionSize);
    kit::Text(kit::FaceOf(button), "label", std::string(option.caption), kit::OnCream(36).Heavy().Wrapped())
        .Stretch({.left = kit::kGap, .right = kit::kGap});
    return button;
}

/// The field for what the option is given, beside its button.
void BuildTextOption(Node& list, const DebugOption& option) {
    Node& row = kit::Row(list, "", kOptionSize.y, kTightGap);
    // The field gets 936 - 304 - 12 = 620, so that field, gap and button fill the row.
    const auto field = kit::TextField(row, fmt::format("{}Text", option.name), std::string(option.caption),
                                      kLongestOptionText, kListWidth - kOptionSize.x - kTightGap);
    field->SetText(option.usualArgument);
    const Handle<TextInput>& text = field;
    // The text is read at the press, so the option gets what the field holds then and not the
    // usual argument set above.
    RunOnPress(*OptionButton(row, option), option, [text] { return text->Text(); });
}

void BuildOptionGroup(Node& list, const DebugOptionGroup& group) {
    Node& heading = list.AddChild().Sized({kListWidth, 84});
    kit::Icon(heading, "icon", group.icon, 68).At(anchor::kLeft, {42, 0});
    kit::Text(heading, "heading", std::string(group.title), kit::Gilded(kit::kBody).Left()).Stretch({.left = 92});

    Node& grid = kit::Grid(list, "", kOptionColumns, kListWidth, kTightGap);
    // The options are gone through twice: those without text fill the grid, and the others follow
    // below it as full rows, because a field needs more than a grid cell. A, then a text option B,
    // then C show as A and C in the grid, with B beneath.
    for (const DebugOption& option : group.options) {
        if (option.takes == DebugOption::Takes::Text) continue;
        RunOnPress(*OptionButton(grid, option), option);
    }
    for (const DebugOption& option : group.options) {
        if (option.takes == DebugOption::Takes::Text) BuildTextOption(list, option);
    }
}

DebugConsole::Page BuildOptionsPage(Node& console) {
    Node& page = kit::Layer(console, "options", kit::order::kDebugConsole).Hidden();
    const Sheet sheet = BuildSheet(page, "DEBUG OPTIONS");
    for (const DebugOptionGroup& group : DebugOptions::Groups()) BuildOptionGroup(sheet.rows, group);
    return {page, sheet.closeButton, page.Add<core::BackPressableObject>()};
}

/// Grey while it is off, green while it is on.
Toggle& BuildToggle(Node& parent, std::string name, const std::string& caption) {
    Node& node = kit::Picture(parent, std::move(name), "ui/button_grey").Sized({kit::kContentWidth, kit::kTouchArea.y});
    Node& lit = kit::Picture(node, "lit", "ui/button_green").Stretch().Hidden();
    kit::Text(node, "label", caption, kit::Outlined(kit::kBody)).Stretch({.left = 20, .bottom = 18, .right = 20});
    auto& toggle = node.Add<Toggle>();
    // The green picture covers the grey one and starts hidden, as fits a toggle that is off. The
    // subscription is tied to lit, the node that the handler captures by reference.
    toggle.onValueChanged.Subscribe(lit, [&lit](bool on) { lit.SetActive(on); });
    return toggle;
}

// Fills in the handles for choosing a level and the opponents' tier. BuildDebugPanel adds the rest
// to the same parts and hangs its page on the same window.
void BuildSelectionPanel(Node& window, DesignerPanel::Setup& parts) {
    Node& page = kit::Column(window, "selectionPanel", kit::kContentWidth);
    parts.selectionPanel = page;

    Node& card = kit::CardInset(page, "", {kit::kContentWidth, 220});
    // In a card 220 high the id starts 12 from the top and takes 220 - 140 - 12 = 68, so it ends
    // at 80, where the quote begins.
    parts.levelID = kit::Text(card, "levelID", "No level", kit::OnCream().Heavy()).Stretch({.bottom = 140, .top = 12});
    parts.levelQuote = kit::Text(card, "levelQuote", "", kit::OnCream(kit::kCounter).Wrapped())
                           .Stretch({.left = kit::kGap, .bottom = 12, .right = kit::kGap, .top = 80});

    Node& opener = kit::Row(page, "", kit::kSmallButtonSize.y);
    const float fieldWidth = kit::kContentWidth - kit::kSmallButtonSize.x - kit::kGap;
    parts.levelIdInput = kit::TextField(opener, "levelIdInput", "m0012 or b0003", kLongestLevelId, fieldWidth);
    const auto open = kit::Button(opener, "openLevelButton", "OPEN", kit::Gold, kit::kSmallButtonSize);
    parts.openLevelButton = open;
    parts.openLevelGraphic = open->settings.targetGraphic;

    parts.enableBotSelectionToggle = BuildToggle(page, "enableBotSelectionToggle", "Set the opponents' tier");
    Node& tiers = kit::ButtonRow(page, kit::kTouchArea.y);
    parts.easyBotToggle = BuildToggle(tiers, "easyBotToggle", "Easy");
    parts.regularBotToggle = BuildToggle(tiers, "regularBotToggle", "Regular");
    parts.difficultBotToggle = BuildToggle(tiers, "difficultBotToggle", "Difficult");
    parts.openDebugPanelButton =
        kit::Button(page, "openDebugPanelButton", "TEST PARAMETERS", kit::Violet, {520, kit::kSmallButtonSize.y});
}

/// A caption on the left, and what sets the value on the right.
Node& ParameterRow(Node& page, const std::string& caption) {
    // The caption's width is fixed, so that the controls of successive rows line up. The caller
    // adds the control to the row returned.
    Node& row = kit::Row(page, "", kit::kSmallButtonSize.y);
    kit::Text(row, "", caption, kit::OnCream(kit::kCounter).Heavy().Left())
        .Sized({kParameterCaptionWidth, kit::kSmallButtonSize.y});
    return row;
}

// Ties a button to one member of TestParametersSO by a pointer to member, so that the same code
// serves different enum types. Each value comes with the caption that stands for it, and the
// button's own label starts empty.
template <typename Value>
DesignerPanel::ParameterStepper<Value> BuildStepper(Node& page, std::string name, const std::string& caption,
                                                    Value TestParametersSO::*parameter,
                                                    std::vector<std::pair<Value, std::string>> values) {
    const auto button = kit::Button(ParameterRow(page, caption), std::move(name), "", kit::Violet, kParameterSize);
    return {button, kit::LabelOf(button), parameter, std::move(values)};
}

void BuildDebugPanel(Node& window, DesignerPanel::Setup& parts) {
    using gameplay::BotDecision, gameplay::SlotWheelUnitType;
    Node& page = kit::Column(window, "debugPanel", kit::kContentWidth);
    parts.debugPanel = page;
    kit::Paragraph(page, "These count only while test mode is on.");
    // Each entry pairs a toggle with the bool member that it stands for, so the two must be
    // changed together.
    parts.parameterToggles = {
        {BuildToggle(page, "TestMode", "Test mode"), &TestParametersSO::TestMode},
        {BuildToggle(page, "noInterstitial", "Skip interstitial ads"), &TestParametersSO::noInterstitial},
        {BuildToggle(page, "noRewarded", "Skip rewarded ads"), &TestParametersSO::noRewarded},
    };
    parts.testLevelAttributesID = kit::TextField(ParameterRow(page, "Level after Play"), "testLevelAttributesID",
                                                 "m0012 or b0003", kLongestLevelId, kParameterSize.x);
    // In this list and the next, the enum's none value comes first, with a caption that leaves the
    // opponents to themselves.
    parts.botTestDecision =
        BuildStepper<BotDecision>(page, "botTestDecision", "Opponents' move", &TestParametersSO::botTestDecision,
                                  {{BotDecision::None, "Their own"},
                                   {BotDecision::Spin, "Spin"},
                                   {BotDecision::BuyVowel, "Buy a vowel"},
                                   {BotDecision::Guess, "Guess"},
                                   {BotDecision::Pass, "Pass"}});
    parts.botTestSpinWheelUnit = BuildStepper<SlotWheelUnitType>(page, "botTestSpinWheelUnit", "Opponents' spin",
                                                                 &TestParametersSO::botTestSpinWheelUnit,
                                                                 {{SlotWheelUnitType::NONE, "Any slot"},
                                                                  {SlotWheelUnitType::_500_Dollars, "500"},
                                                                  {SlotWheelUnitType::_750_Dollars, "750"},
                                                                  {SlotWheelUnitType::_1000_Dollars, "1000"},
                                                                  {SlotWheelUnitType::_1250_Dollars, "1250"},
                                                                  {SlotWheelUnitType::_1500_Dollars, "1500"},
                                                                  {SlotWheelUnitType::_1750_Dollars, "1750"},
                                                                  {SlotWheelUnitType::_3000_Dollars, "3000"},
                                                                  {SlotWheelUnitType::_4500_Dollars, "4500"},
                                                                  {SlotWheelUnitType::_7500_Dollars, "7500"},
                                                                  {SlotWheelUnitType::_50000_Dollars, "50000"},
                                                                  {SlotWheelUnitType::SKIP_TURN, "Skip turn"},
                                                                  {SlotWheelUnitType::BANKRUPT, "Bankrupt"}});
    parts.backButton = kit::Button(page, "backButton", "BACK", kit::Violet, kit::kSmallButtonSize);
}

void BuildDesignerPanel(Node& layer) {
    // A canvas of its own puts the panel 10 above the console's order; the remote values, at 20,
    // come above both.
    layer.Stretch().Add<Canvas>(kDesignerOrder);
    Node& window = kit::Window(layer, "DesignerPanel", "DESIGNER", kit::Violet);
    // At scale 0 the window exists but cannot be seen until something scales it up.
    window.scale = Vec2{0};
    DesignerPanel::Setup parts{.closeButton = kit::CloseButton(window)};
    BuildSelectionPanel(window, parts);
    BuildDebugPanel(window, parts);
    // Added last, because the component takes over the finished set of handles when it is
    // constructed.
    window.Add<DesignerPanel>(std::move(parts));
}

RCPTableRow& BuildRemoteValueRow(Node& list) {
    constexpr float kTextWidth = kListWidth - 2 * kit::kMargin;
    // The height of 0 is only a start: the stack is told to fit, so the card grows with a value
    // that wraps over several lines.
    Node& card = kit::Card(list, "RCPTableRow", {kListWidth, 0});
    card.Add<Stack>({.paddingStart = 20, .paddingEnd = kit::kMargin, .fit = true});
    Node& heading = card.AddChild().Sized({kTextWidth, 60});
    const kit::Style keyStyle = kit::OnCream(36).Heavy().Left();
    kit::Style valueStyle = kit::OnCream(36).Left();
    // Tags inside a value are shown as they are and not applied as markup.
    valueStyle.rich = false;
    // The index keeps the first 72 units of the heading and the key starts where they end. The
    // value is a block of its own below them.
    return card.Add<RCPTableRow>({
        .index = kit::Text(heading, "index", "", keyStyle.Colored(kit::kViolet)).Stretch({.right = kTextWidth - 72}),
        .key = kit::Text(heading, "key", "", keyStyle.Untrusted()).Stretch({.left = 72}),
        .value = kit::TextBlock(card, "value", "", valueStyle, kTextWidth),
    });
}

void BuildRemoteValues(Node& screen) {
    screen.Stretch().Add<Canvas>(kRemoteValuesOrder);
    // The footer of 210 leaves room under the list for the refresh button, which sits 116 up from
    // the bottom.
    const Sheet sheet = BuildSheet(screen, "REMOTE VALUES", 210);
    // The row builder is handed over as a function, so that rows can be made once there are values
    // to show; none is built here.
    screen.Add<RCPTableScreen>({
        .rowSample = BuildRemoteValueRow,
        .rows = sheet.rows,
        .emptyNote = kit::Text(sheet.panel, "emptyNote", "The service has no values.", kit::Quiet(kit::kBody)),
        .closeButton = sheet.closeButton,
        .refreshButton = kit::Button(sheet.panel, "refreshButton", "REFRESH", kit::Green, kit::kSmallButtonSize)
                             .At(anchor::kBottom, {0, 116}),
        .backKey = screen.Add<core::BackPressableObject>(),
    });
}

}  // namespace

void InstallDebugConsole() {
    // The console is given the builder of its options page, not a finished page.
    kit::Group(App().scenes.Persistent(), "DebugConsole").Add<DebugConsole>(BuildOptionsPage);
}

void OpenDesignerPanel() {
    App().scenes.Persistent().Instantiate("", BuildDesignerPanel);
}

void OpenRCPanel() {
    App().scenes.Persistent().Instantiate("RCPTableScreen", BuildRemoteValues);
}

}  // namespace quorvex::devtools

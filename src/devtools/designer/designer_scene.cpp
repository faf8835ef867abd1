/*
 * Builds the level designer's screen in code: the board, a row for stepping through the levels,
 * and a panel with the status text, the choices, the id search and the file buttons. The handles
 * that the manager works with are gathered in a Setup along the way. The manager is added once
 * that is complete, and the buttons are subscribed last because they call its methods.
 */
#include "devtools/designer/designer_scene.h"

#include "core/back_press/back_press_manager.h"
#include "devtools/designer/designer_manager.h"
#include "devtools/widgets/widgets.h"
#include "scenes/level/board_view.h"

namespace quorvex::devtools {
namespace {

// Three choices of 302 take 906 of this width and the two file buttons of 460 take 920, so the
// rest is all there is for the gaps. Widen a control only together with this.
constexpr float kRowWidth = 940;

// Puts a caption above a dropdown in one cell and returns the dropdown's handle, which the manager
// later reads by option index.
Handle<Dropdown> AddChoice(Node& row, std::string name, const std::string& caption, std::vector<std::string> options) {
    constexpr float kWidth = 302;
    Node& cell = row.AddChild().Sized({kWidth, 164});
    kit::Text(cell, "", caption, kit::Quiet()).At(anchor::kTop, {0, -22}).Sized({kWidth, 44});
    auto dropdown = kit::DropdownField(cell, std::move(name), kWidth).At(anchor::kBottom, {0, 56});
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

}  // namespace

void BuildLevelDesigner(Node& root) {
    // The debug console answers to the back key.
    root.AddChild("BackPressManager").Add<core::BackPressManager>();
    Node& screen = kit::Layer(root, "DesignerManager", kit::order::kMenu);
    kit::LevelStage(screen);
    DesignerManager::Setup ui;
    kit::Marquee(screen, "title", "DESIGNER", kit::Violet).node.At(anchor::kCenter, {0, 730});
    ui.board = scenes::BuildBoardView(screen).At(anchor::kCenter, {0, 240});

    Node& browser = kit::Row(screen, "", kSlimButtonHeight).At(anchor::kCenter, {0, -100});
    const auto previous = kit::SquareButton(browser, "previousButton", "icon/back");
    const auto plate = kit::Picture(browser, "", "ui/pill_gold").Sized({348, 108});
    ui.levelIdText =
        kit::Text(plate, "levelIdText", "", kit::Gilded(kit::kButtonText)).Stretch({.left = 32, .right = 32});
    const auto next = kit::SquareButton(browser, "nextButton", "icon/back");
    // Both arrows use the same picture; mirrored, it points forward.
    kit::IconOf(next).Mirrored();

    const auto panel = kit::Panel(screen, "", {1020, 720}).At(anchor::kCenter, {0, -560});
    Node& rows = kit::Column(panel, "", kRowWidth, 20).At(anchor::kCenter, {0, 12});
    ui.statusText = kit::Text(rows, "statusText", "", kit::Body(38).Wrapped().Untrusted()).Sized({kRowWidth, 110});
    Node& choices = kit::Row(rows, "", 164, 16);
    // The order of the options is a contract with DesignerManager::ReadDropdowns. Index 0 here is
    // read as main levels and any other as bonus, index 1 of the layout choice means the suggested
    // layout, and the language index is looked up in kLanguages.
    ui.levelTypeDropdown = AddChoice(choices, "levelTypeDropdown", "LEVELS", {"Main", "Bonus"});
    ui.autoArrangeDropdown = AddChoice(choices, "autoArrangeDropdown", "LAYOUT", {"Sheet", "Auto"});
    ui.languageDropdown = AddChoice(choices, "languageDropdown", "LANGUAGE", {"English", "Turkish"});

    Node& search = kit::Row(rows, "", kSlimButtonHeight, 16);
    ui.idInputField = kit::TextField(search, "idInputField", "Level ID, as in m0012", 16, 620);
    const auto load = SlimButton(search, "loadButton", "LOAD", kit::Green);
    Node& files = kit::Row(rows, "", kSlimButtonHeight, 16);
    const auto reload = kit::Button(files, "importButton", "IMPORT", kit::Violet, {460, kSlimButtonHeight});
    const auto save = kit::Button(files, "exportButton", "EXPORT", kit::Blue, {460, kSlimButtonHeight});

    // The Setup is moved away here, so the subscriptions below use handles kept in locals of their
    // own.
    auto& designer = screen.Add<DesignerManager>(std::move(ui));
    previous->onClick.Subscribe(designer, &DesignerManager::PreviousLevel);
    next->onClick.Subscribe(designer, &DesignerManager::NextLevel);
    load->onClick.Subscribe(designer, &DesignerManager::LoadLevel);
    reload->onClick.Subscribe(designer, &DesignerManager::ImportButton);
    save->onClick.Subscribe(designer, &DesignerManager::ExportAutoAligned);
}

}  // namespace quorvex::devtools

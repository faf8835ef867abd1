#include "scenes/level/controls/keyboard_layout.h"

#include <array>

#include "core/localization/localization_manager.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using core::ButtonType;
using level_ui::KeyboardButtonController;

/// The last row ends in a place for Back and Backspace, which never show together, and then Pass. Every key keeps its
/// place whatever the keyboard is asked for.
struct Layout {
    std::array<std::string_view, 3> rows;
    float columns = 0;
};

constexpr core::PerLanguage<Layout> kLayouts{
    .english = {{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"}, 10},
    .turkish = {{"ERTYUIOPĞÜ", "ASDFGHJKLŞİ", "ZCVBNMÖÇ"}, 11},
};

constexpr float kRowPitch = 148, kFirstRowY = 398, kKeyHeight = 136, kPassColumns = 2;

Node& AddController(KeyboardButtonController::Setup key, bool topRow = false) {
    // The gaps between the rows belong to the keys, and no key reaches into its neighbour. Above the top row the room
    // belongs to what stands there: the boosters and the green button keep their distance from the keys.
    Button& button = *key.button;
    button.smallestTouchArea = {0, topRow ? (kRowPitch + kKeyHeight) / 2 : kRowPitch};
    if (topRow) button.touchAreaPivot = anchor::kTop;
    Node& node = button.GetNode();
    node.Add<KeyboardButtonController>(std::move(key));
    return node;
}

void FitWidth(Node& node, Node& keys, float widthShare) {
    node.Add<level_ui::KeyboardButtonSizeFitter>({.referenceRecttransform = keys, .multiplyWidth = widthShare});
}

KeyboardButtonController::Setup LetterKey(Node& row, core::Letter letter) {
    const std::string capital = core::ToString(letter);
    Node& node = row.AddChild("Key_" + capital).Sized({0, kKeyHeight});
    const auto face = kit::Picture(node, "", "key/cream").Stretch({.left = 1.5f, .right = 1.5f});
    return {
        .button = node.Add<core::TarvelButton>({.animationRootTransform = face,
                                                .colorAnim = false,
                                                .pressedSprite = &FindSprite("key/pressed"),
                                                .targetImage = face}),
        .buttonType = core::IsVowelLetter(letter) ? ButtonType::Vowel : ButtonType::Consonant,
        .letterObj = core::LetterObj::Of(letter),
        .containerText = kit::Text(face, "label", capital, kit::Plain(kit::kTile)).Stretch(),
        .enabledLook = {&FindSprite("key/cream"), kit::kLetterInk, 6},
        .disabledLook = {&FindSprite("key/sunk"), Color::Hex(0x7A63CC), -3},
    };
}

KeyboardButtonController::Setup EditingKey(Node& place, std::string name, ButtonType type, std::string_view icon) {
    const auto button = kit::PictureButton(place, std::move(name), "key/cream").Stretch().Hidden();
    button->settings.targetImage->color = kit::kLilac;
    kit::Icon(kit::FaceOf(button), "icon", icon, 84).At(anchor::kCenter, {0, 6});
    return {.button = button, .buttonType = type};
}

/// Holds its column while neither key shows, so that no other key moves; an empty column draws nothing.
Node& EditingPlace(Node& row) {
    return row.AddChild("editingKeys").Sized({0, kKeyHeight});
}

KeyboardButtonController::Setup PassKey(Node& row) {
    return {.button = kit::Button(row, "Key_Pass", LocalizationContents::PASS, kit::Coral, {300, 144}),
            .buttonType = ButtonType::Pass};
}

void AddKeys(Node& keys) {
    const auto language = core::LocalizationManager::CurrentLanguage();
    const Layout& layout = kLayouts[language];
    const auto add = [&](KeyboardButtonController::Setup key, float columns = 1, bool topRow = false) {
        FitWidth(AddController(std::move(key), topRow), keys, columns / layout.columns);
    };
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        Node& row = kit::Row(keys, "", kRowPitch, 0).At(anchor::kBottom, {0, kFirstRowY - kRowPitch * float(i)});
        for (const core::Letter letter : core::LettersOf(layout.rows.at(i), language)) {
            add(LetterKey(row, letter), 1, i == 0);
        }
    }
    Node& lastRow = *keys.Children().back();
    Node& place = EditingPlace(lastRow);
    FitWidth(place, keys, 1 / layout.columns);
    AddController(EditingKey(place, "Key_Back", ButtonType::Back, "icon/back"));
    AddController(EditingKey(place, "Key_Backspace", ButtonType::Backspace, "icon/backspace"));
    add(PassKey(lastRow), kPassColumns);
}

}  // namespace

level_ui::KeyboardManager& BuildKeyboardLayout(Node& panel, std::string_view groundSprite) {
    // The ground runs on past the screen's edges, which the overshoot of a slide would otherwise lay bare.
    const auto ground =
        kit::Picture(panel, "", groundSprite).Sized({0, 760}).Pivoted(anchor::kTop).At(anchor::kBottom, {0, 566});
    ground.StretchAcross(-24)->blocksTouches = true;
    Node& keys = panel.AddChild().Stretch({.left = 12, .right = 12});
    AddKeys(keys);

    const auto pill = kit::Picture(panel, "", "ui/pill_gold").Sized({700, 120}).Hidden();
    pill.At(anchor::kBottom, {0, kKeyboardPromptY});
    const auto prompt = kit::Text(pill, "consonantInstructionText", "", kit::Body()).Stretch({36, 16, 36, 16});
    prompt->style.lineSpacing = 0.9f;
    return panel.Add<level_ui::KeyboardManager>({.allLettersPanel = keys, .consonantInstructionText = {pill, prompt}});
}

}  // namespace quorvex::scenes

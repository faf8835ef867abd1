/*
 * Assembles the switch, the drop-down and the text field from pictures, labels and touch areas.
 * The parts are built first and then handed over: Switch returns them for its caller to wire up,
 * while the two fields pass them to a Dropdown or TextInput on the field's own node. That
 * component fills in the texts, which start empty here apart from the placeholder.
 */
#include "scenes/kit/inputs.h"

#include "scenes/kit/layout.h"
#include "scenes/kit/pictures.h"

namespace quorvex::scenes::kit {
namespace {

constexpr float kFieldHeight = 112, kFieldInset = 32;
constexpr float kKnobTravel = 42;

Style FieldStyle() {
    return OnCream().Colored(kLetterInk).Left();
}

Node& Field(Node& parent, std::string name, float width) {
    return Picture(parent, std::move(name), "ui/text_field").Sized({width, kFieldHeight});
}

engine::Button& BuildOption(Node& rows, int index, const std::string& option, bool chosen) {
    const auto row = TouchArea(rows, fmt::format("Option_{}", index)).StretchAcross(16);
    // Added before the text, so that it lies behind it. The empty size does not matter, since
    // Stretch replaces it.
    if (chosen) CardInset(FaceOf(row), "highlight", {}).Stretch({.bottom = 6, .top = 6});
    Text(FaceOf(row), "label", option, FieldStyle()).Stretch({.left = 20, .right = 90});
    // Its centre is 52 from the right edge and half its width is 34, so it ends 86 from the edge,
    // within the 90 that the text leaves free.
    if (chosen) Icon(FaceOf(row), "check", "icon/check", 68).At(anchor::kRight, {-52, 0});
    return *row;
}

}  // namespace

SwitchParts Switch(Node& parent, std::string name) {
    const auto button = TouchArea(parent, std::move(name), FindSprite("ui/toggle_off").size);
    Node& face = FaceOf(button);
    // The braces evaluate from left to right, so the knob is added after both tracks and lies over
    // them. It starts on the left marker, 84 units from the right one.
    return {button,
            Picture(face, "offImage", "ui/toggle_off"),
            Picture(face, "onImage", "ui/toggle_on").Faded(0),
            Picture(face, "cursor", "ui/toggle_knob").At(anchor::kCenter, {-kKnobTravel, 0}),
            face.AddChild("leftPosition").At(anchor::kCenter, {-kKnobTravel, 0}),
            face.AddChild("rightPosition").At(anchor::kCenter, {kKnobTravel, 0})};
}

Piece<Dropdown> DropdownField(Node& parent, std::string name, float width) {
    Node& field = Field(parent, std::move(name), width);
    const auto caption = Text(field, "caption", "", FieldStyle()).Stretch({.left = kFieldInset, .right = 92});
    Picture(field, "chevron", "ui/chevron").At(anchor::kRight, {-56, 0}).Colored(kViolet);

    // Hangs from its top edge, 8 units below the field and as wide as it. The height comes from
    // the Stack, which fits the list to its rows.
    const auto list = Card(field, "list", {}).Pivoted(anchor::kTop).At(anchor::kBottom, {0, -8}).StretchAcross();
    list.GetNode().Add<Stack>({.paddingStart = 12, .paddingEnd = 22, .fit = true});
    auto& dropdown = field.Add<Dropdown>({.caption = caption, .list = list, .rows = list, .buildRow = BuildOption});
    dropdown.smallestTouchArea = kTouchArea;
    return dropdown;
}

Piece<TextInput> TextField(Node& parent, std::string name, const Words& placeholder, int characterLimit, float width) {
    constexpr Edges kInside{.left = kFieldInset, .right = kFieldInset};
    Node& field = Field(parent, std::move(name), width);
    const auto hint = Text(field, "placeholder", placeholder, FieldStyle().Colored(Grey.middle)).Stretch(kInside);
    const auto label = Text(field, "label", "", FieldStyle().Untrusted()).Stretch(kInside);
    // A child of the label, so its position counts from where the typed text begins. Sized undoes
    // the stretching that Fill starts with.
    const auto caret = Fill(label, "caret", kViolet).Pivoted(anchor::kLeft).At(anchor::kLeft).Sized({5, 56});
    auto& input = field.Add<TextInput>(
        {.label = label, .placeholder = hint, .caret = caret.Hidden(), .characterLimit = characterLimit});
    input.smallestTouchArea = kTouchArea;
    return input;
}

}  // namespace quorvex::scenes::kit

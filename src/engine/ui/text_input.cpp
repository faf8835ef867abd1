/*
 * Keeps one line of valid UTF-8 in step with its label, placeholder and caret. Typed text and
 * backspaces go through Edit, which hands the result to SetText and raises onValueChanged if the
 * kept text differs. The selection state starts and ends editing, so Enter just clears the
 * selection and the state change raises onEndEdit.
 */
#include "engine/ui/text_input.h"

#include <utf8.h>

#include "engine/application.h"

namespace quorvex::engine {

TextInput::TextInput(Setup setup) : parts(std::move(setup)) {
    parts.label->style.rich = false;
    SetText({});
}

void TextInput::SetText(std::string_view utf8) {
    // The checked conversion throws on malformed bytes, hence the repair first. As code points,
    // the limit cuts between characters.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(utf8));
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == 0x7F; });
    characters.resize(std::min<std::size_t>(characters.size(), parts.characterLimit));
    text = utf8::utf32to8(characters);
    parts.label->SetText(text);
    if (parts.placeholder) parts.placeholder->SetActive(text.empty());
}

void TextInput::Activate() {
    App().input.Select(this);
}

void TextInput::OnDisable() {
    Control::OnDisable();
    // With this cleared, a later change to an unselected state raises no onEndEdit.
    editing = false;
}

void TextInput::OnLateUpdate() {
    if (!parts.caret) return;
    parts.caret->SetActive(editing && std::fmod(App().clock.RealTime(), 1.0) < 0.6);
    if (!editing) return;
    const float room = parts.label->GetNode().LocalRect().Size().x;
    const float width = text.empty() ? 0 : parts.label->Layout().Size().x;
    const HAlign align = parts.label->style.align;
    // Room 200 and centred text 80 wide: the text spans 60 to 140, and (200 + 80) / 2 puts the
    // caret at 140.
    parts.caret->position.x = align == HAlign::Left ? width : align == HAlign::Center ? (room + width) / 2 : room;
}

void TextInput::DoStateTransition(SelectionState entered) {
    const bool now = entered == SelectionState::Pressed || entered == SelectionState::Selected;
    // Going from Pressed to Selected leaves editing true and raises nothing.
    if (std::exchange(editing, now) && !now) onEndEdit.Raise(text);
}

void TextInput::OnBackspace() {
    if (text.empty()) return;
    auto last = text.end();
    utf8::prior(last, text.begin());
    Edit(std::string(text.begin(), last));
}

void TextInput::OnSubmit() {
    App().input.Select(nullptr);
}

void TextInput::Edit(std::string_view edited) {
    const std::string before = text;
    SetText(edited);
    if (text != before) onValueChanged.Raise(text);
}

}  // namespace quorvex::engine

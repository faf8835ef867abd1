#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace quorvex::engine {

/// One line of plain text, edited at its end while the field is selected.
class TextInput final : public Control {
public:
    struct Setup {
        Handle<Label> label;
        /// Optional: shown while the field is empty.
        Handle<Node> placeholder;
        /// Optional: a bar anchored to the left of the label's node, which blinks behind the text.
        Handle<Node> caret;
        int characterLimit = 64;
    };

    explicit TextInput(Setup setup);

    const std::string& Text() const { return text; }
    /// Cuts the text to the limit and drops control characters. Raises nothing.
    void SetText(std::string_view utf8);
    bool IsEditing() const { return editing; }
    /// Starts editing as a tap would.
    void Activate();

    Event<const std::string&> onValueChanged;
    /// On Enter, and when the field loses the selection.
    Event<const std::string&> onEndEdit;

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void DoStateTransition(SelectionState entered) override;
    void OnText(std::string_view utf8) override { Edit(text + std::string(utf8)); }
    void OnBackspace() override;
    void OnSubmit() override;
    bool WantsText() const override { return editing; }
    void Edit(std::string_view edited);

    Setup parts;
    std::string text;
    bool editing = false;
};

}  // namespace quorvex::engine

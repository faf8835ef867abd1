/*
 * Opens a list on a tap and closes it on a choice, a tap on the blocker or being disabled. OnTap
 * builds the blocker and the rows, Close removes them, and the blocker's handle also tells whether
 * the list is open.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"

namespace quorvex::engine {
namespace {

constexpr int kListOrder = 30000;
constexpr Vec2 kLargerThanAnyScreen{1e5f};

}  // namespace

Dropdown::Dropdown(Setup setup) : parts(std::move(setup)) {
    parts.list->GetOrAdd<Canvas>().order = kListOrder;
    parts.list->SetActive(false);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options, min gives -1 and max lifts it to 0; with three, an index of 7 becomes 2.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    parts.caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::OnTap(Vec2) {
    if (blocker) return;
    blocker = GetNode().AddChild("blocker").Sized(kLargerThanAnyScreen);
    // One order below the list, so the rows get a touch before the blocker does.
    blocker->Add<Canvas>(kListOrder - 1);
    blocker->Add<Button>().onClick.Subscribe(*this, &Dropdown::Close);
    for (int i = 0; i < std::ssize(options); ++i) {
        parts.buildRow(*parts.rows, i, options[i], i == value).onClick.Subscribe(*this, [this, i] {
            // Closing first means that listeners to the new value find the list hidden.
            Close();
            SetValue(i);
        });
    }
    parts.list->SetActive(true);
}

void Dropdown::Close() {
    if (!blocker) return;
    blocker->Destroy();
    parts.rows->DestroyChildren();
    parts.list->SetActive(false);
}

}  // namespace quorvex::engine

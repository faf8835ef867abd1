#pragma once

#include <string_view>

#include "core/back_press/back_pressable_object.h"
#include "core/runtime/singleton_behaviour.h"

namespace quorvex::devtools {

/// One key of the remote configuration, and its value.
class RCPTableRow final : public Component {
public:
    struct Setup {
        Handle<Label> index, key, value;
    };

    explicit RCPTableRow(Setup setup) : texts(std::move(setup)) {}

    void Init(int index, std::string_view key, std::string_view value) const;

private:
    Setup texts;
};

/// Lists and logs what the remote configuration serves. Closing it destroys it.
class RCPTableScreen final : public core::SingletonBehaviour<RCPTableScreen> {
public:
    struct Setup {
        Template<RCPTableRow> rowSample;
        Handle<Node> rows, emptyNote;
        Handle<Button> closeButton, refreshButton;
        Handle<core::BackPressableObject> backKey;
    };

    explicit RCPTableScreen(Setup setup) : parts(std::move(setup)) {}

    /// Fills the table anew.
    void InitMenu() const;

private:
    void OnInstanceCreate() override;

    Setup parts;
};

}  // namespace quorvex::devtools

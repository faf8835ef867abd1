#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace quorvex::engine {

/// A choice of one text from a list that opens over everything else. A tap beside the list closes it.
class Dropdown final : public Control {
public:
    struct Setup {
        Handle<Label> caption;
        /// Shown while open. It holds `rows`, and may be the same node.
        Handle<Node> list;
        Handle<Node> rows;
        std::function<Button&(Node& rows, int index, const std::string& option, bool chosen)> buildRow;
    };

    explicit Dropdown(Setup setup);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    Event<int> onValueChanged;

private:
    void OnDisable() override;
    void OnTap(Vec2) override;
    void Close();

    Setup parts;
    Handle<Node> blocker;
    std::vector<std::string> options;
    int value = 0;
};

}  // namespace quorvex::engine

#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// Blocks the back key while it is enabled.
class BackPressManipulator final : public Component {
public:
    struct Setup {
        bool blockBackPressOnEnable = true;
        bool allowBackPressOnDisable = true;
        /// When it lets go, every other block is lifted too.
        bool isSuperManipulator = false;
    };

    BackPressManipulator() = default;
    explicit BackPressManipulator(Setup settings) : setup(settings) {}

    bool IsSuperManipulator() const { return setup.isSuperManipulator; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup setup;
};

}  // namespace quorvex::core

#pragma once

#include "engine/engine.h"

namespace quorvex::core {

/// A component that the back key can close.
class IBackPressable : public Component {
public:
    virtual void OnBackPress() = 0;
};

}  // namespace quorvex::core

#pragma once

#include "engine/engine.h"

namespace quorvex::services {

/// Can keep the busy overlay up from a purchase tap to its result. The game's shop does without it: the store's own
/// sheet covers the wait, and a failed grant would leave the overlay up.
class LoadingDialogIAPController final : public Component {
public:
    void OnInit();
};

}  // namespace quorvex::services

#pragma once

#include "platform/outbound/store_review.h"

namespace quorvex::platform {

/// Shows a sheet where the store would ask for a review.
/// Settings under "review": `prepareFails`, `launchFails`.
class SandboxStoreReview final : public StoreReview {
public:
    engine::Task<ReviewError> Prepare() override;
    engine::Task<ReviewError> Launch() override;

private:
    bool prepared = false;
};

}  // namespace quorvex::platform

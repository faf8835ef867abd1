#pragma once

#include <nlohmann/json.hpp>

#include "platform/outbound/store_review.h"

namespace quorvex::platform {

/// Shows a sheet where the store would ask for a review.
class SandboxStoreReview final : public StoreReview {
public:
    struct Settings {
        bool prepareFails = false, launchFails = false;

        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Settings, prepareFails, launchFails)
    };

    explicit SandboxStoreReview(Settings chosen) : settings(chosen) {}

    engine::Task<ReviewError> Prepare() override;
    engine::Task<ReviewError> Launch() override;

private:
    Settings settings;
    bool prepared = false;
};

}  // namespace quorvex::platform

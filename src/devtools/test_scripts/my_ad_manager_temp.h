#pragma once

#include "services/consent/tarvel_gdpr_manager.h"

namespace quorvex::devtools {

/// Runs the consent step with no ads behind it.
class MyAdManagerTemp final : public Component {
private:
    void OnStart() override {
        services::TarvelGdprManager::Instance().Init([] {});
    }
};

}  // namespace quorvex::devtools

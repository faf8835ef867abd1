#pragma once

#include "engine/engine.h"
#include "platform/outbound/link_opener.h"

namespace quorvex::services {

/// Opens the link under a tap on its node's label.
class CustomGdprTermsAndPrivacyTMP final : public Control {
private:
    void OnTap(Vec2 world) override {
        if (const auto address = GetNode().Get<Label>()->LinkAt(world)) {
            Service<platform::LinkOpener>().Open(std::string(*address));
        }
    }
};

}  // namespace quorvex::services

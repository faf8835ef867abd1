#pragma once

#include "engine/async/task.h"
#include "engine/base/object.h"
#include "platform/outbound/share_sheet.h"

namespace quorvex::platform {

/// Shows what would have been shared, and sends it nowhere.
/// Settings under "share": `fails`, with which no sheet comes up.
class SandboxShareSheet final : public ShareSheet, public engine::Object {
public:
    void Share(std::string title, std::string text) override;

private:
    static engine::Task<> Show(std::string title, std::string text);
};

}  // namespace quorvex::platform

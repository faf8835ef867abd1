#pragma once

#include <functional>

#include "engine/async/task.h"
#include "engine/base/object.h"
#include "platform/outbound/link_opener.h"

namespace quorvex::platform {

/// Logs each link, and passes web and mail addresses on to the desktop. Links come from remote configuration, so
/// every other kind, such as a local file or a phone app's own, opens nothing.
/// Settings under "links": `fails`, as on a device that has no app for the address.
class SandboxLinkOpener final : public LinkOpener, public engine::Object {
public:
    /// Answers whether the address was taken.
    using Launcher = std::function<bool(const std::string& address)>;

    /// The desktop's own opener, which gets the address as its one argument.
    static bool LaunchOnDesktop(const std::string& address);

    /// Without a launcher nothing is ever opened.
    explicit SandboxLinkOpener(Launcher launcher) : launch(std::move(launcher)) {}

    void Open(std::string address) override;

private:
    engine::Task<> Visit(std::string address);

    Launcher launch;
};

}  // namespace quorvex::platform

#include "platform/sandbox/outbound/sandbox_share_sheet.h"

#include "engine/engine.h"
#include "platform/sandbox/outbound/sandbox_excursion.h"
#include "platform/sandbox/sandbox_presenter.h"

namespace quorvex::platform {

void SandboxShareSheet::Share(std::string title, std::string text) {
    LogInfo("Share stand-in: {}: {}", title, text);
    StartTask(*this, Show(std::move(title), std::move(text)));
}

Task<> SandboxShareSheet::Show(std::string title, std::string text) {
    const Promise<bool> closed;
    Service<SandboxPresenter>().ShowDialog({.name = "SandboxShare",
                                            .title = title,
                                            .text = text + "\n\nThis is a stand-in for sharing: nothing is sent.",
                                            .closeCaption = "CLOSE"},
                                           closed);
    co_await closed;
    LeaveGameAndReturn();
}

}  // namespace quorvex::platform

/*
 * Shows the shared title and text in a dialog and, once it closes, puts the game through a pause
 * and return as a real share sheet would. Share returns without waiting for any of this.
 */
#include "platform/sandbox/outbound/sandbox_share_sheet.h"

#include "engine/engine.h"
#include "platform/sandbox/outbound/sandbox_excursion.h"
#include "platform/sandbox/sandbox_presenter.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {

void SandboxShareSheet::Share(std::string title, std::string text) {
    if (SandboxSettings("share").Get("fails", false)) return LogError("The share stand-in is set to fail");
    LogInfo("Share stand-in: {}: {}", title, text);
    StartTask(*this, Show(std::move(title), std::move(text)));
}

// Takes its strings by value, because the task goes on after Share and its arguments are gone.
Task<> SandboxShareSheet::Show(std::string title, std::string text) {
    const Promise<bool> closed;
    Service<SandboxPresenter>().ShowDialog({.name = "SandboxShare",
                                            .title = {title},
                                            .text = {text + "\n\nThis is a stand-in for sharing: nothing is sent.",
                                                     text + "\n\nBu bir deneme ekranıdır: hiçbir şey gönderilmez."},
                                            .closeCaption = {"CLOSE", "KAPAT"}},
                                           closed);
    // Only the closing counts, not the answer; pausing earlier would come while the sheet is still
    // up.
    co_await closed;
    LeaveGameAndReturn();
}

}  // namespace quorvex::platform

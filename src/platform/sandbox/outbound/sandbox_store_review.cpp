/*
 * Runs a review in two steps, where Prepare must succeed before each Launch. The `prepared` flag
 * links them: Prepare sets it and Launch uses it up.
 */
#include "platform/sandbox/outbound/sandbox_store_review.h"

#include "platform/sandbox/sandbox_network.h"
#include "platform/sandbox/sandbox_presenter.h"
#include "platform/sandbox/sandbox_settings.h"

namespace quorvex::platform {
namespace {

SandboxSettings Settings() {
    return SandboxSettings("review");
}

}  // namespace

Task<ReviewError> SandboxStoreReview::Prepare() {
    co_await SandboxRoundTrip();
    // A failed attempt also cancels an earlier success.
    prepared = IsDeviceOnline() && !Settings().Get("prepareFails", false);
    co_return prepared ? ReviewError::None : ReviewError::StoreUnavailable;
}

Task<ReviewError> SandboxStoreReview::Launch() {
    co_await NextFrame();
    // Cleared before the failure setting is read, so even a failed launch needs a new Prepare.
    if (!std::exchange(prepared, false)) co_return ReviewError::NotPrepared;
    if (Settings().Get("launchFails", false)) co_return ReviewError::LaunchFailed;

    const Promise<bool> closed;
    Service<SandboxPresenter>().ShowDialog(
        {.name = "SandboxReview",
         .title = {"REVIEW", "DEĞERLENDİR"},
         .text = {"The store would ask for your review here.\n\nThis is a stand-in: nothing is sent.",
                  "Mağaza burada yorumunu isterdi.\n\nBu bir deneme ekranıdır: hiçbir şey gönderilmez."},
         .closeCaption = {"CLOSE", "KAPAT"}},
        closed);
    // The answer is dropped: None says that the sheet was shown and closed, not that a review was
    // written.
    co_await closed;
    co_return ReviewError::None;
}

}  // namespace quorvex::platform

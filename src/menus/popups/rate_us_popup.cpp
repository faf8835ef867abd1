/*
 * Takes a star rating, logs it to analytics, and sends ratings of 4 and above on to the store.
 * Rate keeps the choice in curStar, which Submit reads later. PrepareReviewObject must have
 * succeeded before Submit for the in-app review to launch; otherwise the store page is opened. A
 * preference remembers the high rating for PlayerRatedEnough.
 */
#include "menus/popups/rate_us_popup.h"

#include "menus/popups/pop_up_group.h"
#include "platform/outbound/link_opener.h"
#include "platform/outbound/store_review.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/analytics/firebase_events_logger.h"
#include "services/maker_links.h"

namespace quorvex::menus {
namespace {

using platform::ReviewError;
using platform::StoreReview;

constexpr std::string_view kRatedEnoughKey = "player_rated_enough";
constexpr int kLowestStoreRating = 4;

Task<> LaunchFlowOperationRoutine() {
    LogInfo("launchFlowOperationRoutine");
    const ReviewError error = co_await Service<StoreReview>().Launch();
    if (error != ReviewError::None) co_return LogError("review launch error: {}", NameOf(error));
    LogInfo("finished");
}

}  // namespace

bool RateUsPopup::PlayerRatedEnough() {
    return App().preferences.GetInt(kRatedEnoughKey) == 1;
}

void RateUsPopup::OnAwake() {
    OpenOn(PopUpGroup::ShowRateusPopup());
    CloseOn(*parts.closeButton);
    OnPress(*parts.submitButton, [this] { Submit(); });
    // Each lambda copies its own number before the counter moves on, so the first star rates 1,
    // the second 2.
    for (int rating = 1; const Star& star : parts.stars)
        OnPress(*star.button, [this, stars = rating++] { Rate(stars); });
}

void RateUsPopup::OnApplicationPause(bool paused) {
    if (paused && GetNode().IsActive()) services::AppOpenAdManager::SetSafeExit(0);
}

void RateUsPopup::Rate(int rating) {
    curStar = rating;
    // The count runs down along the row: a rating of 3 tests 3, 2 and 1 as full, then 0 and below
    // as empty.
    for (const Star& star : parts.stars) star.image->sprite = rating-- > 0 ? parts.starFull : parts.starEmpty;
}

void RateUsPopup::Submit() {
    parts.submitButton->SetInteractable(false);
    services::FirebaseEventsLogger::LogRateUsCompletedFirebaseEvent(curStar);
    // A standard exception on the way to the store is only logged, so the popup still closes and
    // answers.
    try {
        if (curStar >= kLowestStoreRating) SendToStore();
    } catch (const std::exception& error) {
        LogError("DEVELOPER: Couldnt send rating with error:{}", error.what());
    }
    LogWarning("==> Returned from review");
    Close();
}

void RateUsPopup::SendToStore() {
    // The exchange uses the preparation up: one success allows one launch, and a later rating
    // takes the link unless the review is prepared again.
    if (std::exchange(IsReviewReadyToLunch, false)) {
        StartTask(LaunchFlowOperationRoutine());
    } else if (const std::string id = services::MakerLinks::Load().applicationId; !id.empty()) {
        Service<platform::LinkOpener>().Open("market://details?id=" + id);
    }
    App().preferences.SetInt(kRatedEnoughKey, 1);
}

Task<> RateUsPopup::PrepareReviewObject() {
    co_await NextFrame();
    const ReviewError error = co_await Service<StoreReview>().Prepare();
    IsReviewReadyToLunch = error == ReviewError::None;
    if (!IsReviewReadyToLunch) LogWarning("PrepareReviewObject has error {}", NameOf(error));
}

}  // namespace quorvex::menus

/*
 * Drives the card at a level's end: its slide, the text that pops up on it, the title that is
 * wiped across it and the answer to the rating. The title runs as a coroutine over several frames,
 * and the active titles root is the one sign that it is still running, so the root must be
 * switched off as the last step.
 */
#include "level_ui/level_end/level_end_info.h"

#include "flow/feedback/audio_manager.h"

namespace quorvex::level_ui {
namespace {

constexpr float kSlideSeconds = 0.35f, kTextSeconds = 0.25f, kRateSeconds = 0.5f;
// Together these keep the text back for 1.5 + 1 + 0.5 = 3 seconds after the title starts.
constexpr float kWipeInSeconds = 1.5f, kHoldSeconds = 1, kWipeOutSeconds = 0.5f;

}  // namespace

void LevelEndInfo::OnCreate() {
    card.levelEndText->GetNode().scale = Vec2{0};
    card.likeButton->onClick.Subscribe(*this, [this] { Rate(true); });
    card.dislikeButton->onClick.Subscribe(*this, [this] { Rate(false); });
}

void LevelEndInfo::EnablePanel(bool on) {
    slider.Show(on);
    Node& text = card.levelEndText->GetNode();
    // A tween left from the last call would pull the same scale the other way.
    KillTweens(text);
    // On the way in the text waits first and is full size after 0.35 + 0.25 = 0.6 seconds; on the
    // way out it shrinks at once.
    tween::Scale(text, on ? 1.f : 0.f, kTextSeconds)
        .SetEase(on ? Ease::OutBack : Ease::InBack)
        .SetDelay(on ? kSlideSeconds : 0);
}

void LevelEndInfo::Rate(bool liked) const {
    flow::AudioManager::PlayGenericButtonSound();
    // The other answer shrinks but can still be given, and the last one given counts. It stays in sight, so that the
    // player can change it again.
    Node& given = (liked ? card.likeButton : card.dislikeButton)->GetNode();
    Node& other = (liked ? card.dislikeButton : card.likeButton)->GetNode();
    for (Node* button : {&given, &other}) KillTweens(*button);
    tween::Scale(given, 1, kRateSeconds).SetEase(Ease::OutBack);
    tween::Scale(other, 0, kRateSeconds).SetEase(Ease::InBack);
    rated.Raise(liked);
}

void LevelEndInfo::PlayEndTitle(bool win, std::string text) {
    if (!card.titlesRoot->IsActive()) StartTask(PlayTitle(win, std::move(text)));
}

// The text is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Task<> LevelEndInfo::PlayTitle(bool win, std::string text) {
    Node& title = win ? *card.winTitle : *card.loseTitle;
    SetLevelEndText({});
    card.titlesRoot->SetActive(true);
    card.winTitle->SetActive(win);
    card.loseTitle->SetActive(!win);
    card.titleParticle->SetActive(win);
    if (win) card.titleParticle->Play();

    // Closes the mask before the first step of the tween, so that the title is not seen whole for
    // a moment.
    Uncover(title, 0, 0);
    co_await tween::Value(*this, 0, 1, kWipeInSeconds, [this, &title](float edge) {
        Uncover(title, 0, edge);
        card.titleParticle->GetNode().At({edge, 0.5f});
    }).SetEase(Ease::Linear);
    card.titleParticle->Stop();
    co_await WaitForSeconds(kHoldSeconds);
    // Now the left edge travels while the right one stays at 1, so the title leaves in the
    // direction in which it came.
    co_await tween::Value(*this, 0, 1, kWipeOutSeconds, [this, &title](float edge) {
        Uncover(title, edge, 1);
    }).SetEase(Ease::Linear);

    SetLevelEndText(text);
    card.titlesRoot->SetActive(false);
}

// In a root 800 wide, the shares 0 to 0.5 put the mask's middle at 200, while the root's is at
// 400. The title is moved by (1 - 0 - 0.5) / 2 * 800 = 200, which brings it back to 400.
void LevelEndInfo::Uncover(Node& title, float from, float to) const {
    card.wipe->anchorMin.x = from;
    card.wipe->anchorMax.x = to;
    // The title hangs from the mask's middle, and must stand still as that moves.
    title.position.x = (1 - from - to) / 2 * card.titlesRoot->LocalRect().Size().x;
}

}  // namespace quorvex::level_ui

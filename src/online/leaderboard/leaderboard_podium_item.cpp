/*
 * Shows one player on the podium and animates the place in and out. Initialize only fills in the
 * content; Show animates towards the visible state from the hidden one that ResetUI sets, and
 * starts the crown's shine when it completes. Hide ends in ResetUI, which leaves the place ready
 * for the next Show.
 */
#include "online/leaderboard/leaderboard_podium_item.h"

#include "online/profile_editor/player_profile_manager.h"

namespace quorvex::online {
namespace {

constexpr float kCrownDrop = 50, kCrownTilt = -10, kExitDrop = 100;
constexpr float kDetailsDelay = 0.2f, kFirstShineDelay = 0.2f;

}  // namespace

void LeaderboardPodiumItem::Initialize(const ScoreboardRecord& record) const {
    parts.nameText->SetText(record.DisplayName);
    parts.scoreText->SetText(std::to_string(record.Score));
    PlayerProfileManager::Avatars().Show(*parts.avatarImage, record.AvatarIndex);
}

void LeaderboardPodiumItem::Show() {
    Node& crown = parts.crownImage->GetNode();
    // A Hide still running would go on fading the place and reset it at its end.
    sequence.Kill();
    sequence = Sequence(*this)
                   .Append(tween::Fade(Group(), 1, 0.15f))
                   .Append(tween::Scale(*parts.avatar, 1, 0.3f).SetEase(Ease::OutBack))
                   .Join(tween::Fade(*parts.crownImage, 1, 0.15f))
                   .Join(tween::MoveY(crown, 0, 0.4f))
                   .Join(tween::Rotate(crown, 0, 0.4f).SetEase(Ease::OutBack))
                   .Join(tween::Scale(*parts.scoreImage, 1, 0.25f).SetEase(Ease::OutBack).SetDelay(kDetailsDelay))
                   .Join(tween::Fade(*parts.nameText, 1, 0.25f).SetDelay(kDetailsDelay))
                   .OnComplete(*this, [this] { StartShine(); });
}

void LeaderboardPodiumItem::Hide() {
    sequence.Kill();
    sequence = Sequence(*this)
                   .Append(tween::Fade(Group(), 0, 0.25f).SetEase(Ease::OutQuart))
                   .Join(tween::MoveY(GetNode(), RestPosition().y - kExitDrop, 0.35f))
                   .OnComplete(*this, [this] { ResetUI(); });
}

void LeaderboardPodiumItem::ResetUI() {
    sequence.Kill();
    // The shine loops forever in a sequence of its own, so stopping the entrance does not stop it.
    shine.Kill();
    Group().alpha = parts.crownImage->color.a = parts.nameText->color.a = 0;
    parts.avatar->scale = parts.scoreImage->scale = parts.crownShine->scale = Vec2{0};
    parts.crownImage->GetNode().position.y = kCrownDrop;
    parts.crownImage->GetNode().rotation = kCrownTilt;
    GetNode().position = RestPosition();
}

// Each crown keeps its own rhythm, so that they do not glint in step.
void LeaderboardPodiumItem::StartShine() {
    // Rolled once per start and kept for all loops; 0.6 seconds means 0.3 to grow and 0.3 to
    // shrink.
    const float pause = App().effectDice.Range(2.f, 4.f), seconds = App().effectDice.Range(0.5f, 0.8f);
    shine.Kill();
    shine = Sequence(*this)
                .Append(tween::Scale(*parts.crownShine, 1, seconds / 2))
                .Append(tween::Scale(*parts.crownShine, 0, seconds / 2))
                .AppendInterval(pause)
                .SetDelay(kFirstShineDelay)
                .SetLoops(Tween::kForever);
}

Vec2 LeaderboardPodiumItem::RestPosition() {
    // Remembers the position at the first call, so that call must come before anything has moved
    // the node. Later resets return to this value.
    if (!initialAnchoredPosition) initialAnchoredPosition = GetNode().position;
    return *initialAnchoredPosition;
}

}  // namespace quorvex::online

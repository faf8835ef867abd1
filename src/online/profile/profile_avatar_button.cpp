/*
 * Dresses a portrait button with its sprites and click handler, and marks it as chosen with a
 * highlight frame and a slight growth.
 */
#include "online/profile/profile_avatar_button.h"

namespace quorvex::online {
namespace {

constexpr float kHighlightScale = 1.15f, kHighlightSeconds = 0.15f;

}  // namespace

void ProfileAvatarButton::Initialize(const Sprite* avatarSprite, std::function<void()> onClick,
                                     const Sprite* frameSprite) {
    parts.avatarImage->sprite = avatarSprite;
    if (frameSprite) parts.frameImage->sprite = frameSprite;
    parts.button->onClick.Subscribe(*this, std::move(onClick));
}

void ProfileAvatarButton::Highlight(bool on) {
    // A scale tween left from the previous call would compete with the new one when the choice
    // changes quickly.
    KillTweens(GetNode());
    parts.highlightFrame->SetActive(on);
    tween::Scale(GetNode(), on ? kHighlightScale : 1, kHighlightSeconds);
}

}  // namespace quorvex::online

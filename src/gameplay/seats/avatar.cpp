/*
 * Shows a contestant's picture and animates its seat, size and lighting. PlaceAvatarIntoSocket
 * stores the seat and the highlight, which EnablePanel and Light read later, so an avatar should
 * be seated before it is popped in. A new animation first kills the one running on the same
 * property.
 */
#include "gameplay/seats/avatar.h"

#include "menus/avatar/avatar_system_manager.h"

namespace quorvex::gameplay {
namespace {

using menus::AvatarSystemManager;

constexpr float kOpeningMoveSeconds = 1.5f, kMoveSeconds = 1, kPopSeconds = 0.35f;

}  // namespace

Avatar::Look Avatar::Look::Of(const Sprite* portrait, menus::AvatarFrameColorType frameType) {
    return {portrait, AvatarSystemManager::GetFrameSpriteByType(frameType),
            AvatarSystemManager::GetColorFromType(frameType)};
}

Avatar::Look Avatar::Look::OfPlayer() {
    return Of(AvatarSystemManager::CurrentAvatarSprite(), AvatarSystemManager::CurrentColorType());
}

void Avatar::SetAvatar(const Look& look, std::string_view contestantName) {
    view.avatarSpriteRenderer->sprite = look.picture;
    view.frameSprite->sprite = look.frame;
    view.frameEffect->color = look.effectColor;
    view.nameText->SetText(contestantName);
    GetNode().name = fmt::format("{}_Avatar", contestantName);
}

void Avatar::PlaceAvatarIntoSocket(Socket socket, bool highlight) {
    // The flag is cleared as it is read, so the first placement takes 1.5 seconds and later ones
    // take 1.
    const float seconds = std::exchange(openingMove, false) ? kOpeningMoveSeconds : kMoveSeconds;
    currentSocket = socket;
    highlighted = highlight;
    if (highlight) GetNode().BringToFront();
    moveTween.Kill();
    moveTween = tween::Move(GetNode(), socket.position, seconds);
    ScaleTo(socket.scale, seconds);
    Light(kMoveSeconds);
}

void Avatar::EnablePanel(bool on) {
    // Hiding only shrinks the avatar to 0 and keeps its seat. Placing it in a socket afterwards
    // therefore brings it back to size.
    ScaleTo(on ? currentSocket.scale : 0, kPopSeconds).SetEase(on ? Ease::OutBack : Ease::InBack);
    if (on) Light(kPopSeconds);
}

void Avatar::ChangeBrightnessOfAvatarEffects(float value) {
    // The rate has to be set first, because Light reads it to decide on the glow.
    view.frameEffect->settings.rate = value;
    Light(kMoveSeconds);
}

Tween Avatar::ScaleTo(float scale, float seconds) {
    // A pop can start during a seat move, and two running tweens would pull the scale towards
    // different sizes.
    scaleTween.Kill();
    scaleTween = tween::Scale(GetNode(), scale, seconds);
    return scaleTween;
}

void Avatar::Light(float seconds) const {
    for (const auto& image : {view.avatarSpriteRenderer, view.frameSprite}) {
        KillTweens(*image);
        tween::Recolor(*image, highlighted ? Color{} : view.unhighlightedColor, seconds);
    }
    const auto fade = [seconds](CanvasGroup& group, bool on) {
        KillTweens(group);
        tween::Fade(group, on ? 1 : 0, seconds);
    };
    // A highlighted avatar with a rate of 0 shows neither glow nor name plate, since the plate
    // depends on the highlight alone.
    const bool shining = highlighted && view.frameEffect->settings.rate > 0;
    fade(*view.namePlate, !highlighted);
    fade(*view.glow, shining);
    shining ? view.frameEffect->Play() : view.frameEffect->Stop();
}

}  // namespace quorvex::gameplay

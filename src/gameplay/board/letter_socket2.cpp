/*
 * Runs the state of one cell and the looks that go with it. Mode changes end in Show, which sets
 * the letter, tile and blinking together and raises the change counter. An animated change notes
 * the counter, waits for its tween, and sets the mode only if the number still stands. Swelling,
 * settling and lifting share one tween handle, so each replaces the one before.
 */
#include "gameplay/board/letter_socket2.h"

#include "gameplay/level/tween_accelerate_manager.h"

namespace quorvex::gameplay {
namespace {

using core::Letter;

constexpr float kSwellSeconds = 0.25f, kSettleSeconds = 0.15f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kLiftScale = 1.11f, kLiftSeconds = 0.35f;
constexpr float kShineSeconds = 1.1f, kMistakeSeconds = 0.5f, kWashFadeSeconds = 0.45f;
constexpr float kTypedScale = 1.15f, kMistakeDegrees = 9;

/// Shows the graphic, holds it, and fades it out.
Tween Flare(Graphic& graphic, float holdSeconds) {
    // A fade left from an earlier flare would otherwise go on dimming the graphic and switch it
    // off during the new hold.
    KillTweens(graphic);
    graphic.color.a = 1;
    graphic.SetActive(true);
    return tween::Fade(graphic, 0, kWashFadeSeconds).SetDelay(holdSeconds).OnComplete(graphic, [&graphic] {
        graphic.SetActive(false);
    });
}

}  // namespace

void LetterSocket2::OnCreate() {
    parts.boardSocketSelecter->SetEnabled(false);
    Show(socketMode, currentLetter);
}

void LetterSocket2::AssignRequiredLetter(Letter letter, bool firstLetterOfTheWord) {
    requiredLetter = letter;
    startsWord = firstLetterOfTheWord;
    revealed = false;
    DisableSocket();
}

void LetterSocket2::SetCurrentLetter(Letter letter) {
    currentLetter = letter;
    parts.letter->SetActive(letter != Letter::None);
    // The style follows the revealed flag, so callers that open or close the cell set the flag
    // before they come here.
    parts.letter->style = revealed ? parts.revealedStyle : parts.typedStyle;
    parts.letter->SetText(core::ToString(letter));
}

void LetterSocket2::SetFlashMode(bool on) {
    if (on) {
        // This mode keeps no letter, so a typed one is dropped when the cursor arrives. An opened
        // cell gets its required letter back when the cursor leaves.
        SetMode(SocketMode::FlashMode);
    } else if (revealed) {
        OpenWithRequiredLetter();
    } else {
        EnableSocket();
    }
}

void LetterSocket2::ShowTypedLetter(Letter letter) {
    // Showing the same typing again must not make unchanged cells bounce.
    if (currentLetter == letter) return;
    SetCurrentLetter(letter);
    // Needs the letter set first, since LetterOn shows whatever the current letter is.
    RevealLetter();
    GetNode().scale = Vec2{kTypedScale};
    Settle();
}

void LetterSocket2::OpenWithRequiredLetter() {
    revealed = true;
    Show(SocketMode::LetterOn, requiredLetter);
}

Task<> LetterSocket2::ChangeSocketModeWithAnimation(SocketMode mode, SocketOpening opening) {
    // Leaves the counter alone, so an animation already under way can still finish.
    if (socketMode == mode && !opening.force) co_return;
    // If this takes number 5 and the cell is disabled during the swell, Show raises the counter to
    // 6 and the mode below is not set.
    const int change = ++changes;
    if (mode == SocketMode::LetterOn) Shine(opening.particles);
    co_await Swell(opening.bounceScale);
    if (change == changes) SetMode(mode);
}

// Not a coroutine itself, so the flag and letter are set during the call, before anyone awaits the
// task.
Task<> LetterSocket2::OpenWithRequiredLetterAnimated(SocketOpening opening) {
    revealed = true;
    // Stored without being shown; the mode change at the top of the bounce picks it up.
    currentLetter = requiredLetter;
    // A letter that was only typed takes the look of an opened one.
    if (socketMode == SocketMode::LetterOn) RevealLetter();
    // For a cell already in LetterOn this ends at once unless forced, and only the look has
    // changed.
    return ChangeSocketModeWithAnimation(SocketMode::LetterOn, opening);
}

Task<> LetterSocket2::InitSocketWithAnimation(float bounceScale) {
    const int change = ++changes;
    Swell(bounceScale);
    // The tile is switched on directly instead of through Show, so the mode stays as it was until
    // the fade ends.
    parts.tile->sprite = parts.revealedSprite;
    parts.tile->color = {0, 0, 0, 0};
    parts.tile->SetActive(true);
    co_await tween::Recolor(*parts.tile, Color{}, kSwellSeconds);
    if (change == changes) EnableSocket();
}

void LetterSocket2::ShowMistake() {
    Wash(parts.wrongSprite, kMistakeSeconds);
    tween::ShakeRotation(GetNode(), kMistakeDegrees, kMistakeSeconds, 16);
}

void LetterSocket2::HighlightForSelection(bool on) {
    const bool selectable = on && IsSelectable();
    // The highlight's own state tells whether anything changes, so a repeated call does not
    // restart the lift. For an opened or disabled cell, on counts as off.
    if (selectable == parts.highlight->IsActive()) return;
    parts.highlight->SetActive(selectable);
    parts.boardSocketSelecter->SetEnabled(selectable);
    bounce.Kill();
    bounce = tween::Scale(GetNode(), selectable ? kLiftScale : 1, kLiftSeconds)
                 .SetEase(selectable ? Ease::OutBack : Ease::InBack);
}

void LetterSocket2::Show(SocketMode mode, Letter letter) {
    ++changes;
    socketMode = mode;
    SetCurrentLetter(letter);
    parts.tile->SetActive(mode != SocketMode::Disabled);
    parts.tile->sprite = mode == SocketMode::LetterOn && revealed ? parts.revealedSprite : parts.enabledSprite;
    // Blink never ends by itself and would go on replacing the sprite chosen above.
    blinking.Stop();
    if (mode == SocketMode::FlashMode) blinking = StartTask(Blink());
}

Task<> LetterSocket2::Blink() {
    for (bool lit = true;; lit = !lit) {
        parts.tile->sprite = lit ? parts.cursorSprite : parts.enabledSprite;
        co_await WaitForSeconds(kFlashSeconds);
    }
}

Tween LetterSocket2::Swell(float scale) {
    bounce.Kill();
    // The enlarged cell overlaps its neighbours and has to be drawn over them.
    GetNode().BringToFront();
    bounce = tween::Scale(GetNode(), scale, kSwellSeconds).SetEase(Ease::OutBack);
    return TweenAccelerateManager::RegisterTween(bounce.OnComplete(*this, [this] { Settle(); }));
}

void LetterSocket2::Settle() {
    bounce.Kill();
    bounce = tween::Scale(GetNode(), 1, kSettleSeconds);
}

void LetterSocket2::Wash(const Sprite* sprite, float holdSeconds) {
    parts.wash->sprite = sprite;
    Flare(*parts.wash, holdSeconds);
}

void LetterSocket2::Shine(bool particles) {
    Wash(parts.justOpenedSprite, kShineSeconds);
    Flare(*parts.glow, kShineSeconds);
    if (!particles) return;
    // Idle emitters are kept inactive, so that 52 of them cost nothing.
    ParticleSystem& sparks = *parts.openingParticle;
    sparks.SetActive(true);
    sparks.Play();
    tween::Call(sparks, sparks.settings.lifetime.max, [&sparks] { sparks.SetActive(false); });
}

}  // namespace quorvex::gameplay

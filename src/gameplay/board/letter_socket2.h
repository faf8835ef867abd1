#pragma once

#include "core/localization/letter.h"
#include "engine/engine.h"

namespace quorvex::gameplay {

enum class SocketMode {
    /// Outside the quotation.
    Disabled,
    Empty,
    /// Opened, or typed into.
    LetterOn,
    /// The typing cursor.
    FlashMode,
};

/// How a cell opens.
struct SocketOpening {
    float bounceScale = 1.25f;
    bool particles = false;
    /// Also plays on a cell that is in that mode already.
    bool force = false;
};

/// One cell of the board. The latest change wins: an animation that it overtakes no longer sets the mode.
class LetterSocket2 final : public Component {
public:
    struct Setup {
        /// Its place in reading order.
        int index = 0;
        const Sprite *revealedSprite = nullptr, *enabledSprite = nullptr, *cursorSprite = nullptr;
        const Sprite *justOpenedSprite = nullptr, *wrongSprite = nullptr;
        TextStyle revealedStyle, typedStyle;
        Handle<Image> glow, tile;
        /// Lies between the tile and its letter, and fades away to the tile's own look.
        Handle<Image> wash;
        /// Inactive at first.
        Handle<Node> highlight;
        Handle<Label> letter;
        Handle<ParticleSystem> openingParticle;
        Handle<Control> boardSocketSelecter;
    };

    explicit LetterSocket2(Setup setup) : parts(std::move(setup)) {}

    int Index() const { return parts.index; }
    SocketMode Mode() const { return socketMode; }
    /// Opened for good. A typed cell is not.
    bool SocketRevealed() const { return revealed; }
    bool FirstLetterOfTheWord() const { return startsWord; }
    core::Letter CurrentLetter() const { return currentLetter; }
    core::Letter RequiredQuoteLetter() const { return requiredLetter; }

    /// Closes the cell, and leaves it unseen until it is given a mode.
    void AssignRequiredLetter(core::Letter letter, bool firstLetterOfTheWord);
    /// Only LetterOn keeps the current letter.
    void SetMode(SocketMode mode) { Show(mode, mode == SocketMode::LetterOn ? currentLetter : core::Letter::None); }
    void EnableSocket() { SetMode(SocketMode::Empty); }
    void DisableSocket() { SetMode(SocketMode::Disabled); }
    /// Shows the current letter, without opening the cell for good.
    void RevealLetter() { SetMode(SocketMode::LetterOn); }
    void SetCurrentLetter(core::Letter letter);
    void SetFlashMode(bool on);
    void ShowTypedLetter(core::Letter letter);
    void OpenWithRequiredLetter();

    /// The mode changes at the top of the bounce, where the task ends.
    Task<> ChangeSocketModeWithAnimation(SocketMode mode, SocketOpening opening);
    /// The cell counts as opened at once, and shows its letter at the top of the bounce.
    Task<> OpenWithRequiredLetterAnimated(SocketOpening opening);
    /// Fades in lit, and settles as a hidden cell.
    Task<> InitSocketWithAnimation(float bounceScale);
    /// Blushes and shakes, for a wrong guess.
    void ShowMistake();

    bool IsSelectable() const { return socketMode != SocketMode::Disabled && !revealed; }
    void HighlightForSelection(bool on);

private:
    void OnCreate() override;
    void Show(SocketMode mode, core::Letter letter);
    Task<> Blink();
    Tween Swell(float scale);
    void Settle();
    void Wash(const Sprite* sprite, float holdSeconds);
    void Shine(bool particles);

    Setup parts;
    SocketMode socketMode = SocketMode::Disabled;
    core::Letter requiredLetter = core::Letter::None, currentLetter = core::Letter::None;
    bool revealed = false, startsWord = false;
    /// Counts the changes, so that an animation can tell that it was overtaken.
    int changes = 0;
    TaskHandle blinking;
    Tween bounce;
};

}  // namespace quorvex::gameplay

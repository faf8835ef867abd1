#pragma once

#include <string>

#include "engine/engine.h"

namespace quorvex::menus {

/// The message box, which lies over the popups and takes no place on their stack. A new warning replaces the one
/// that is showing, and so does a new message.
class CommonWarningPopup final : public Component {
public:
    struct Setup {
        Handle<Label> description;
        Handle<Node> panel;
        Handle<Label> message;
        Handle<Node> messagePanel;
        /// Lies under a permanent message.
        Handle<Image> veil;
    };

    explicit CommonWarningPopup(Setup setup) : parts(std::move(setup)) {}

    /// Blinks a line three times.
    void Popup(const std::string& text);
    void ShowMessage(const std::string& text, float seconds);
    /// It stays until anything is pressed.
    void ShowPermanentMessage(const std::string& text);

    /// A permanent message is on the screen.
    bool IsModal() const { return parts.veil->GetNode().IsActive(); }
    /// It has left it.
    Event<> dismissed;

private:
    Task<> Blink();
    void OpenMessage(const std::string& text);
    Task<> CloseMessageAfter(float seconds);
    Task<> CloseMessageOnTap();

    Setup parts;
    TaskHandle warningRoutine, messageRoutine;
};

}  // namespace quorvex::menus

#pragma once

#include <functional>
#include <string>

namespace quorvex::platform {

/// A stand-in's words, of which the presenter shows those in the game's language.
struct SandboxWords {
    std::string english, turkish = english;
};

/// What a stand-in shows in place of a sheet or a form of the phone's own.
struct SandboxDialog {
    /// The node's name, which starts with "Sandbox".
    std::string name;
    SandboxWords title, text;
    /// The captions of `confirmButton` and `closeButton`. A button without a caption is left out.
    SandboxWords confirmCaption, closeCaption;
};

/// Lets the stand-ins, which know nothing of scenes, ask the player something. The scenes provide it.
class SandboxPresenter {
public:
    using Answer = std::function<void(bool confirmed)>;

    virtual ~SandboxPresenter() = default;

    /// Covers the game until a button is tapped, and then answers once. Main thread only.
    virtual void ShowDialog(SandboxDialog dialog, Answer onAnswer) = 0;
};

}  // namespace quorvex::platform

#pragma once

#include "engine/engine.h"

namespace quorvex::menus {

/// Shows a portrait in a frame.
class CommonAvatar final : public Component {
public:
    struct Setup {
        Handle<Image> avatar, frame;
    };

    explicit CommonAvatar(Setup setup) : avatar(std::move(setup.avatar)), frame(std::move(setup.frame)) {}

    /// Shows the local player's.
    void UpdateCurrentAvatar();
    /// Null keeps the picture that is shown.
    void SetAvatar(const Sprite* avatarSprite, const Sprite* frameSprite);

    Event<> OnEnableEvent, OnDisableEvent;

private:
    void OnEnable() override { OnEnableEvent.Raise(); }
    void OnDisable() override { OnDisableEvent.Raise(); }

    Handle<Image> avatar, frame;
};

}  // namespace quorvex::menus

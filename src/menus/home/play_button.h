#pragma once

#include <functional>

#include "engine/engine.h"

namespace quorvex::menus {

/// Play, in a normal and a hard look, with a flag for multiplied winnings. Now and then it swells and shines.
class PlayButton final : public Component {
public:
    enum class PlayButtonType { Normal, Hard };

    struct Look {
        Handle<Button> button;
        /// A band that crosses its parent by its anchors.
        Handle<Node> shine;
    };

    struct Setup {
        Look normal, hard;
        Handle<Node> moneyMultiplierFlagObj;
        Handle<Label> moneyMultiplierText;
        Handle<Node> spreadingParticles;
    };

    explicit PlayButton(Setup setup) : parts(std::move(setup)) {}

    PlayButtonType CurrentPlayButtonType() const { return currentPlayButtonType; }
    void SetCurrentPlayButtonType(PlayButtonType type);
    /// For both looks. Without an action Play cannot be pressed.
    void SetPlayButtonListener(std::function<void()> action);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { shining.Kill(); }

    const Look& CurrentLook() const {
        return currentPlayButtonType == PlayButtonType::Hard ? parts.hard : parts.normal;
    }
    void RefreshMoneyFlag();
    void PlaceShine(float scrollPos);
    /// Goes on until it finds that Play cannot be pressed.
    void Shine(float afterSeconds);

    Setup parts;
    std::function<void()> listener;
    Tween shining;
    PlayButtonType currentPlayButtonType = PlayButtonType::Normal;
};

}  // namespace quorvex::menus

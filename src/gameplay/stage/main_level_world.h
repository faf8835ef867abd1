#pragma once

#include "gameplay/level/main_level_component.h"

namespace quorvex::gameplay {

/// The points and effects of the main level's stage that its controller and its panels need.
class MainLevelWorld final : public MainLevelComponent {
public:
    struct Setup {
        Handle<Camera> sceneCam;
        Handle<ParticleSystem> moneyParticle;
        /// Inactive and transparent until the level is lost.
        Handle<Image> loseStateBgImage;
        Handle<Node> boardTopPointReference;
        /// Where the streak bar comes to rest when the level has ended.
        Handle<Node> LevelEndTopUILayerReference;
    };

    explicit MainLevelWorld(Setup setup) : stage(std::move(setup)) {}

    /// A burst that suits the amount of a money slot.
    void EmitMoney(int amount) const;
    void FadeBG() const;
    /// In the world.
    Vec2 GetScreenPosOfLevelEndTopUILayerReference() const {
        return stage.LevelEndTopUILayerReference->WorldPosition();
    }

private:
    void OnCreate() override;

    Setup stage;
};

}  // namespace quorvex::gameplay

#pragma once

#include <vector>

#include "engine/engine.h"
#include "online/league/league_prize.h"

namespace quorvex::online {

/// A prize as a row of cells, one for each kind that it holds.
class LeaguePrizeWindow final : public Component {
public:
    struct Cell {
        Handle<Node> node;
        Handle<Image> prizeSocket;
        Handle<Label> prizeText;
    };

    struct Setup {
        std::vector<Cell> cells;
        const Sprite *moneySprite = nullptr, *gemSprite = nullptr, *hintboosterSprite = nullptr;
        const Sprite *timeBoosterSprite = nullptr, *guessBoosterSprite = nullptr, *trophySprite = nullptr;
        /// The gap before, between and after the cells.
        float sideSpace = 0;
        /// For the bubble of a reward box.
        bool tapToClose = false;
    };

    explicit LeaguePrizeWindow(Setup setup) : parts(std::move(setup)) {}

    /// Also activates the window, and makes it as wide as its cells.
    void SetPrizes(const LeaguePrize::Prizes& prizes);
    /// At a point of the world.
    void PopUp(Vec2 position);
    void Close();

private:
    void OnUpdate() override;

    Setup parts;
    bool on = false;
    float tapTimer = 0;
};

}  // namespace quorvex::online

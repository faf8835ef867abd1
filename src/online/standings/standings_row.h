#pragma once

#include <array>
#include <string>

#include "engine/engine.h"

namespace quorvex::online {

/// One line of a table of players, in metal for the first three and marked when it is the player's own.
class StandingsRow final : public Component {
public:
    struct Look {
        const Sprite* background = nullptr;
        TextStyle nameStyle;
        Color pillColor;
    };

    struct Setup {
        Handle<Label> playerRank, playerName, playerScore;
        Handle<Image> rowBGImage, medal, scorePill, portrait, rewardButtonImage;
        /// Shown on the own row only.
        Handle<Node> rowFrameImage;
        Handle<Button> rewardInfoButton;
        /// The name and the score. It gives up `rewardWidth` at its right while a gift shows.
        Handle<Node> playerInfoPanel;
        float rewardWidth = 0;
        Look plainLook, ownLook;
        std::array<Look, 3> podiumLooks;
        std::array<const Sprite*, 3> medals{};
    };

    struct Entry {
        int rank = 0;
        /// The name is drawn as it stands, and cut to fit.
        std::string rankText, name, scoreText;
        /// Null shows none.
        const Sprite *portrait = nullptr, *gift = nullptr;
        bool own = false;
    };

    explicit StandingsRow(Setup setup) : parts(std::move(setup)) {}

    void Show(const Entry& entry);
    Button& RewardButton() const { return *parts.rewardInfoButton; }
    /// The size at which the name that it shows fits, as small as its look allows.
    float NameSizeNeeded();
    /// From the next `Show` on, names are written at this size, which a table's rows share; none lets each name fit
    /// by itself.
    void ShareNameSize(std::optional<float> size) { sharedNameSize = size; }

private:
    void ShowGift(const Sprite* gift) const;

    Setup parts;
    TextStyle lookNameStyle;
    std::optional<float> sharedNameSize;
};

}  // namespace quorvex::online

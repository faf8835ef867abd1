#pragma once

#include <string>
#include <string_view>

#include "level_ui/common/slider.h"

namespace quorvex::level_ui {

/// The card that ends a level of either kind: the outcome, the story of the quotation, and a way to rate it.
class LevelEndInfo final : public Component {
public:
    struct Setup {
        /// Inactive; it holds the rest.
        Handle<Node> panel;
        float hidingDrop = 0;
        Handle<Button> likeButton, dislikeButton;
        Handle<Label> levelEndText;
        /// Inactive. Its width is the way that the wipe and the particles go.
        Handle<Node> titlesRoot;
        /// A mask that fills the root, and holds the two titles.
        Handle<Node> wipe;
        Handle<Node> winTitle, loseTitle;
        Handle<ParticleSystem> titleParticle;
    };

    explicit LevelEndInfo(Setup setup) : card(std::move(setup)), slider(*card.panel, card.hidingDrop, {}) {}

    void EnablePanel(bool on);
    void SetLevelEndText(std::string_view text) const { card.levelEndText->SetText(text); }
    /// Wipes the outcome in and out, and then shows the text. It does nothing while a title is playing.
    void PlayEndTitle(bool win, std::string text);

    /// Carries whether the player liked the level. It comes at every press.
    Event<bool> rated;

private:
    void OnCreate() override;
    void Rate(bool liked) const;
    Task<> PlayTitle(bool win, std::string text);
    /// Shows the title between two shares of its width.
    void Uncover(Node& title, float from, float to) const;

    Setup card;
    Slider slider;
};

}  // namespace quorvex::level_ui

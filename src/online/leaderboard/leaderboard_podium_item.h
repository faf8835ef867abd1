#pragma once

#include <optional>

#include "engine/engine.h"
#include "online/scoreboard/scoreboard_record.h"

namespace quorvex::online {

/// One player on the podium, under a crown that drops into place and then glints now and again.
class LeaderboardPodiumItem final : public Component {
public:
    struct Setup {
        Handle<Label> nameText, scoreText;
        Handle<Image> avatarImage;
        /// It rests at y 0.
        Handle<Image> crownImage;
        Handle<Node> scoreImage, crownShine;
        /// The portrait with its frame.
        Handle<Node> avatar;
    };

    explicit LeaderboardPodiumItem(Setup setup) : parts(std::move(setup)) {}

    void Initialize(const ScoreboardRecord& record) const;
    void Show();
    void Hide();
    /// At once: unseen, and ready for Show.
    void ResetUI();

private:
    void StartShine();
    CanvasGroup& Group() const { return GetNode().GetOrAdd<CanvasGroup>(); }
    Vec2 RestPosition();

    Setup parts;
    Tween sequence, shine;
    std::optional<Vec2> initialAnchoredPosition;
};

}  // namespace quorvex::online

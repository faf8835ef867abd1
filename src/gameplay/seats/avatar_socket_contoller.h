#pragma once

#include <string>
#include <vector>

#include "gameplay/level/main_level_component.h"
#include "gameplay/seats/avatar.h"

namespace quorvex::flow {
struct BotAttributeSet;
}

namespace quorvex::gameplay {

/// Creates the contestants and seats them, so that whoever has the turn sits in the centre. When the turn passes it
/// turns the seats, and then starts the new contestant's move.
class AvatarSocketContoller final : public MainLevelComponent {
public:
    struct Setup {
        Template<Avatar> avatarPrefab;
        /// One for each contestant: the centre, then the seat of the next to play, and so on round.
        std::vector<Socket> sockets;
    };

    explicit AvatarSocketContoller(Setup setup) : seats(std::move(setup)) {}

    /// The player's too.
    void ShowBotAvatars(bool on) const;

private:
    void OnCreate() override;

    void SeatPlayer() const;
    void SeatOpponents();
    std::string GetAnUnusedBotName(const flow::BotAttributeSet& set);
    const Sprite& GetAnUnusedBotAvatar(const flow::BotAttributeSet& set);
    /// The avatars in the order of the sockets.
    static std::vector<Handle<Avatar>> RearraangeAvatarSocketPairs();
    void PlaceAvatarsOnSockets() const;
    void HandleNextPlayer() const;
    void ShowOnlyThePlayer() const;

    Setup seats;
    std::vector<std::string> tempNames, tempAvatars;
};

}  // namespace quorvex::gameplay

/*
 * Creates the contestants when the level starts and keeps their avatars in step with the turn. The
 * init handler seats the player, then the opponents, and only then places the avatars, which it
 * reads from the level's list of contestants. Later events hide and show the avatars, turn the
 * seats or leave the player alone in the centre.
 */
#include "gameplay/seats/avatar_socket_contoller.h"

#include "core/player/player_identity_data.h"
#include "flow/content/bot_attribute_set.h"
#include "flow/levels/level_loader.h"
#include "gameplay/opponents/bot.h"
#include "menus/avatar/avatar_system_manager.h"

namespace quorvex::gameplay {
namespace {

using menus::AvatarSystemManager;

/// Nothing is drawn twice until all of it has been drawn.
std::string DrawUnused(std::vector<std::string>& unused, const std::vector<std::string>& all) {
    // The full list must not be empty, or there would be nothing to pick after the refill.
    if (unused.empty()) unused = all;
    // Swapping the pick to the end lets it be removed without shifting the rest. Picking A from A,
    // B, C gives C, B, A, and then C, B is left.
    std::swap(App().dice.Pick(unused), unused.back());
    std::string drawn = std::move(unused.back());
    unused.pop_back();
    return drawn;
}

}  // namespace

void AvatarSocketContoller::OnCreate() {
    MainLevelEvents& hub = Events();
    hub.MainLevelInitEvent.Subscribe(*this, [this] {
        SeatPlayer();
        SeatOpponents();
        PlaceAvatarsOnSockets();
    });
    hub.SpinButtonPressedEvent.Subscribe(*this, [this] { ShowBotAvatars(false); });
    hub.PlayerSlotWheelResultActionEvent.Subscribe(*this, [this] { ShowBotAvatars(true); });
    hub.NextRoundEvent.Subscribe(*this, [this] { ShowBotAvatars(true); });
    hub.NextPlayerEvent.Subscribe(*this, &AvatarSocketContoller::HandleNextPlayer);
    hub.WinEvent.Subscribe(*this, &AvatarSocketContoller::ShowOnlyThePlayer);
    hub.FailEvent.Subscribe(*this, [this] {
        ShowOnlyThePlayer();
        // This changes the lighting but not the scale, so the opponents stay hidden.
        for (const auto& contestant : Level().Contestants()) contestant->Avatar->ChangeBrightnessOfAvatarEffects(0);
    });
}

void AvatarSocketContoller::SeatPlayer() const {
    Avatar& avatar = seats.avatarPrefab(GetNode());
    const Player& player =
        Level().CreateHumanPlayer(core::PlayerIdentityData::PlayerNameLocal(), avatar, App().clock.UtcNow());
    avatar.SetAvatar(Avatar::Look::OfPlayer(), player.ContestantName);
}

void AvatarSocketContoller::SeatOpponents() {
    // The set is a local copy, so striking out a picture below affects this level's draw and not
    // the source.
    auto set = flow::BotAttributeSet::Of(Attributes());
    const auto tiers = set.GetRandomTiers(Attributes(), flow::LevelLoader::TotalMainLevelsPlayed(), App().dice);

    // An opponent with the player's face would make it hard to tell whose turn it is.
    if (set.avatarSprites.size() > 1) {
        std::erase_if(set.avatarSprites, [](const std::string& picture) {
            return &FindSprite(picture) == AvatarSystemManager::CurrentAvatarSprite();
        });
    }

    for (int index = 0; index < std::ssize(tiers); ++index) {
        const std::string name = GetAnUnusedBotName(set);
        const Sprite& picture = GetAnUnusedBotAvatar(set);
        Avatar& avatar = seats.avatarPrefab(GetNode());
        // Bots are appended behind the player, so the bot with index 0 sits in seat 1.
        Level().AddBot(std::make_unique<Bot>(index, name, avatar, tiers[index]));
        avatar.SetAvatar(Avatar::Look::Of(&picture, AvatarSystemManager::GetRandomColorType()), name);
    }
}

std::string AvatarSocketContoller::GetAnUnusedBotName(const flow::BotAttributeSet& set) {
    return DrawUnused(tempNames, set.botNames);
}

const Sprite& AvatarSocketContoller::GetAnUnusedBotAvatar(const flow::BotAttributeSet& set) {
    return FindSprite(DrawUnused(tempAvatars, set.avatarSprites));
}

std::vector<Handle<Avatar>> AvatarSocketContoller::RearraangeAvatarSocketPairs() {
    std::vector<Handle<Avatar>> avatars;
    for (const auto& contestant : Level().Contestants()) avatars.push_back(contestant->Avatar);
    // With seats P, A, B and the turn at seat 1, the order becomes A, B, P: the current contestant
    // first, then those who play next.
    std::ranges::rotate(avatars, avatars.begin() + Level().CurrentSeat());
    return avatars;
}

void AvatarSocketContoller::PlaceAvatarsOnSockets() const {
    const auto avatars = RearraangeAvatarSocketPairs();
    for (std::size_t seat = 0; seat < avatars.size(); ++seat) {
        // Too few sockets make at() throw. Only the first avatar, whose turn it is, gets the
        // highlight.
        avatars[seat]->PlaceAvatarIntoSocket(seats.sockets.at(seat), seat == 0);
    }
}

void AvatarSocketContoller::HandleNextPlayer() const {
    // This reads the current seat without advancing it, so the turn must have been passed before.
    // Seating comes before the event because NextRoundEvent pops the avatars to the size of their
    // stored seat, which would otherwise be the old one.
    PlaceAvatarsOnSockets();
    Events().NextRoundEvent.Raise(Level().CurrentContestant());
}

void AvatarSocketContoller::ShowBotAvatars(bool on) const {
    for (const auto& contestant : Level().Contestants()) contestant->Avatar->EnablePanel(on);
}

void AvatarSocketContoller::ShowOnlyThePlayer() const {
    // Hiding must come first: the player's placement then replaces its shrinking with a move to
    // full seat size. The other way round, the player would vanish too.
    ShowBotAvatars(false);
    Level().Player().Avatar->PlaceAvatarIntoSocket(seats.sockets.front(), true);
}

}  // namespace quorvex::gameplay

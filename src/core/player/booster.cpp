/*
 * Keeps a booster's owned count, saves each change and runs the booster's effect on use. The saved
 * number is the count plus what is still arriving, so boosters on their way are not lost if the
 * game ends first.
 */
#include "core/player/booster.h"

#include "core/extensions/saturating.h"
#include "core/player/player_data.h"

namespace quorvex::core {
namespace {

struct Usage {
    Event<Booster::BoosterType, std::string> used;
};

}  // namespace

void Booster::AddBooster(int amount) {
    ownedCount = SaturatingAdd(ownedCount, amount);
    PlayerData::SaveBoosterData(boosterType, SaturatingAdd(ownedCount, arriving));
    OnAmountChanged.Raise();
}

void Booster::AddBoosterArriving(int amount) {
    if (amount <= 0) return;
    arriving = SaturatingAdd(arriving, amount);
    PlayerData::SaveBoosterData(boosterType, SaturatingAdd(ownedCount, arriving));
}

void Booster::Arrive() {
    // Moving one from arriving to the count leaves the saved sum alone: 2 owned and 3 arriving
    // save 5, and so do 3 and 2.
    if (arriving > 0) --arriving;
    AddBooster(1);
}

void Booster::Use(std::string levelId) {
    const auto run = effect;  // The effect may end the level, which takes it away.
    if (!run) return;
    run();
    AddBooster(-1);
    OnUsed().Raise(boosterType, std::move(levelId));
}

Event<Booster::BoosterType, std::string>& Booster::OnUsed() {
    return Slot<Usage>().used;
}

std::string_view NameOf(Booster::BoosterType type) {
    // Indexed by the enum's value, so the order must match BoosterType.
    constexpr std::array<std::string_view, Booster::kTypes.size()> kNames = {"Hint", "Time", "FreeGuess"};
    return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace quorvex::core

#pragma once

#include <optional>
#include <vector>

#include "core/runtime/singleton_behaviour.h"
#include "online/tournament/tournament_tab.h"

namespace quorvex::online {

/// The tournament screen: the result of a finished tournament until it is collected, and then the running one.
class TournamentManager final : public core::SingletonBehaviour<TournamentManager> {
public:
    struct GiftBoxInterval {
        int minRank = 0, maxRank = 0;
        const Sprite *itemGiftBoxSprite = nullptr, *resultGiftBoxSprite = nullptr;
    };

    struct Setup {
        std::vector<GiftBoxInterval> giftBoxIntervals;
        Handle<TournamentTab> tournamentTab;
    };

    explicit TournamentManager(Setup setup) : parts(std::move(setup)) {}

    /// Once for each result. The screen only shows a prize: crediting it is for a listener.
    static Event<const PlayedTournamentResult&>& OnPrizeCollected();

    /// Starts LoadAndShowTournament.
    static void ShowTournament();
    Task<> LoadAndShowTournament();
    void CollectPrize();

    /// Null for a rank that has none.
    const GiftBoxInterval* FindGiftBox(int rank) const;
    int GetMaxPrizeRank() const;

private:
    void OnInstanceCreate() override { parts.tournamentTab->Initialize(); }
    Task<> Load();
    Task<> LoadFinished(PlayedTournamentResult result) const;
    Task<> LoadRunning() const;
    Task<> Collect();

    Setup parts;
    std::optional<PlayedTournamentResult> pastResult;
};

}  // namespace quorvex::online

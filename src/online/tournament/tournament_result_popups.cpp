/*
 * Fills a result popup's texts before opening it, taking the gift box and the last winning rank
 * from the tournament manager's intervals.
 */
#include "online/tournament/tournament_result_popups.h"

#include "online/tournament/tournament_manager.h"

namespace quorvex::online {

void TournamentResultWinPopup::Open(int rank, int prize) {
    parts.rankText->SetText(std::to_string(rank));
    parts.prizeText->SetText(std::to_string(prize));
    const auto* giftBox = TournamentManager::Instance()->FindGiftBox(rank);
    // Without a gift box the old sprite stays on the image, which the next line hides.
    if (giftBox) parts.giftBoxImage->sprite = giftBox->resultGiftBoxSprite;
    parts.giftBoxImage->SetActive(giftBox != nullptr);
    Open();
}

void TournamentResultLosePopup::Open(int rank) {
    parts.loseText->SetText(fmt::format("You need to be in Top {0} to earn rewards, better luck next time!",
                                        TournamentManager::Instance()->GetMaxPrizeRank()));
    parts.rankText->SetText(std::to_string(rank));
    Open();
}

}  // namespace quorvex::online

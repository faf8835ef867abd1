#pragma once

#include <memory>
#include <vector>

#include "core/localization/letter_pool_for_bots.h"
#include "gameplay/state/contestant.h"
#include "gameplay/state/level_local_data.h"

namespace quorvex::gameplay {

class Bot;

/// The state of a main level: the letters, and the contestants with whose turn it is.
class MainLevelLocalData final : public LevelLocalData {
public:
    void Init(std::span<const Letter> quoteLetters, const core::LetterPoolForBotsSO& letterPool, std::string answer);

    /// Seats the player first, gives them the turn and starts the level's time.
    gameplay::Player& CreateHumanPlayer(std::string name, Handle<Avatar> avatar, UtcTime now);
    Bot& AddBot(std::unique_ptr<Bot> bot);
    /// Passes the turn along the seats.
    Contestant& NextContestant();

    /// In seat order: the player, then the opponents. These three need the player to be seated.
    const std::vector<std::unique_ptr<Contestant>>& Contestants() const { return contestants; }
    Contestant& Player() const { return *contestants.at(0); }
    Contestant& CurrentContestant() const { return *contestants.at(currentSeat); }
    int CurrentSeat() const { return static_cast<int>(currentSeat); }
    bool IsPlayersTurn() const { return currentSeat == 0; }
    /// Null in the player's turn.
    Bot* CurrentBot() const;

    void CacheSelectedLetter(Letter letter) override;
    /// Also credits the cell to the contestant whose turn it is.
    void CacheRevealedLetter(Letter letter) override;

    /// The opponents' picks. With `apply` the letter counts as named at once. Each falls back on another kind of
    /// letter when its own has run out, and gives `None` when nothing is left at all.
    Letter GetRandomCorrectUnselectedConsonant(bool apply, Random& dice);
    Letter GetRandomIncorrectUnselectedConsonant(bool apply, Random& dice);
    Letter GetRandomUnselectedVowel(bool apply, Random& dice);

    /// The consonants that are not in the quotation and not yet named, the most common first.
    const std::vector<core::Bucket>& IncorrectConsonantLetterBuckets() const { return incorrectConsonants; }

private:
    Letter Pick(const Letters& letters, bool apply, Random& dice);

    std::vector<std::unique_ptr<Contestant>> contestants;
    std::size_t currentSeat = 0;
    std::vector<core::Bucket> incorrectConsonants;
};

}  // namespace quorvex::gameplay

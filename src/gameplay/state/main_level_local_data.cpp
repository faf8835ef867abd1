/*
 * Adds the contestants, the turn and the opponents' choice of letters to the level's state. Init
 * builds a pool of consonants that the quotation lacks, and CacheSelectedLetter takes named
 * letters out of it. The pick methods draw from that pool, the hidden cells or the unnamed vowels.
 */
#include "gameplay/state/main_level_local_data.h"

#include "gameplay/opponents/bot.h"

namespace quorvex::gameplay {

using core::LetterPoolForBotsSO;

void MainLevelLocalData::Init(std::span<const Letter> quoteLetters, const LetterPoolForBotsSO& letterPool,
                              std::string answer) {
    LevelLocalData::Init(quoteLetters, std::move(answer));
    // The buckets are copied, so the removals leave the shared pool as it was.
    incorrectConsonants = letterPool.Buckets;
    for (const Letter letter : QuoteConsonantLetters()) {
        LetterPoolForBotsSO::RemoveLetterFromBucket(letter, incorrectConsonants);
    }
}

Player& MainLevelLocalData::CreateHumanPlayer(std::string name, Handle<Avatar> avatar, UtcTime now) {
    LevelInitiationTime = now;
    currentSeat = 0;
    auto player = std::make_unique<gameplay::Player>(std::move(name), std::move(avatar));
    // Inserting at the front makes the player seat 0 even if opponents were added earlier. The
    // returned reference survives later additions, since the vector holds pointers.
    return static_cast<gameplay::Player&>(**contestants.insert(contestants.begin(), std::move(player)));
}

Bot& MainLevelLocalData::AddBot(std::unique_ptr<Bot> bot) {
    return static_cast<Bot&>(*contestants.emplace_back(std::move(bot)));
}

Contestant& MainLevelLocalData::NextContestant() {
    if (++currentSeat >= contestants.size()) currentSeat = 0;
    return CurrentContestant();
}

Bot* MainLevelLocalData::CurrentBot() const {
    return dynamic_cast<Bot*>(&CurrentContestant());
}

void MainLevelLocalData::CacheSelectedLetter(Letter letter) {
    // The base class calls this override for pre-given letters too, so they also leave the pool.
    LevelLocalData::CacheSelectedLetter(letter);
    LetterPoolForBotsSO::RemoveLetterFromBucket(letter, incorrectConsonants);
}

void MainLevelLocalData::CacheRevealedLetter(Letter letter) {
    LevelLocalData::CacheRevealedLetter(letter);
    // The credit follows the current seat, so cells must be reported before the turn passes.
    // Pre-given cells bypass this method and are credited to nobody.
    CurrentContestant().RevealedLetters.push_back(letter);
}

Letter MainLevelLocalData::GetRandomCorrectUnselectedConsonant(bool apply, Random& dice) {
    // Hidden letters are listed by cell, so with T, T, T, R left, T is picked three times in four.
    if (!HiddenConsonantLetters().empty()) return Pick(HiddenConsonantLetters(), apply, dice);
    // This method and the next fall back on each other. Checking the pool here sends the pick to
    // the vowels when both sources are empty, instead of recursing without end.
    return incorrectConsonants.empty() ? GetRandomUnselectedVowel(true, dice)
                                       : GetRandomIncorrectUnselectedConsonant(true, dice);
}

Letter MainLevelLocalData::GetRandomIncorrectUnselectedConsonant(bool apply, Random& dice) {
    if (incorrectConsonants.empty()) return GetRandomCorrectUnselectedConsonant(apply, dice);
    return LetterPoolForBotsSO::GetRandomLetter(incorrectConsonants, dice);
}

Letter MainLevelLocalData::GetRandomUnselectedVowel(bool apply, Random& dice) {
    return Pick(KeyboardUnselectedVowelLetters(), apply, dice);
}

Letter MainLevelLocalData::Pick(const Letters& letters, bool apply, Random& dice) {
    if (letters.empty()) return Letter::None;
    // The letter is copied because caching it can erase it from the very list it was picked from,
    // as happens with the unselected vowels.
    const Letter letter = dice.Pick(letters);
    if (apply) CacheSelectedLetter(letter);
    return letter;
}

}  // namespace quorvex::gameplay

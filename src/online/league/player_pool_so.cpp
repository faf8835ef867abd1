/*
 * Finds the player's row in a group's standings, draws sample names and writes the standings to
 * the preferences as JSON. The lookup and the save only read the pool, which changes through
 * SetPlayerDataPool alone.
 */
#include "online/league/player_pool_so.h"

#include "online/gateway/remote_call.h"

namespace quorvex::online {
namespace {

// The array's size is written out, so a name that is added must raise it too, while a removed one
// would leave an empty name to be drawn.
constexpr std::array<std::string_view, 50> kNameSamples = {
    "Ada Lovelace",    "Alan Turing",       "Albert Einstein",   "Alessandro Volta",   "Alexander Fleming",
    "Alfred Wegener",  "Amedeo Avogadro",   "Antoine Lavoisier", "Barbara McClintock", "Blaise Pascal",
    "Cahit Arf",       "Carl Gauss",        "Carl Linnaeus",     "Caroline Herschel",  "Cecilia Payne",
    "Charles Darwin",  "Chien-Shiung Wu",   "Dmitri Mendeleev",  "Dorothy Hodgkin",    "Edwin Hubble",
    "Emmy Noether",    "Enrico Fermi",      "Ernest Rutherford", "Galileo Galilei",    "Grace Hopper",
    "Gregor Mendel",   "Henrietta Leavitt", "Hideki Yukawa",     "Inge Lehmann",       "Isaac Newton",
    "James Maxwell",   "Johannes Kepler",   "John Dalton",       "Katherine Johnson",  "Leonhard Euler",
    "Lise Meitner",    "Louis Pasteur",     "Marie Curie",       "Mary Anning",        "Max Planck",
    "Michael Faraday", "Niels Bohr",        "Nikola Tesla",      "Paul Dirac",         "Rachel Carson",
    "Remziye Hisar",   "Rosalind Franklin", "Sophie Germain",    "Tycho Brahe",        "Vera Rubin"};

}  // namespace

// The pointer leads into the pool itself. It must not be kept across SetPlayerDataPool, which
// replaces the rows.
const CustomLeagueRecord* PlayerPoolSO::OwnRow() const {
    const auto row = std::ranges::find(playerDataPool, true, &CustomLeagueRecord::ThisPlayer);
    return row == playerDataPool.end() ? nullptr : &*row;
}

std::string PlayerPoolSO::GenerateRandomName(Random& dice) {
    return std::string(dice.Pick(kNameSamples));
}

void PlayerPoolSO::SaveDataPoolLocal() const {
    // An empty pool leaves an earlier save as it was.
    if (playerDataPool.empty()) return;
    platform::OrderedJson rows;
    for (const CustomLeagueRecord& row : playerDataPool) {
        rows.push_back({{"ThisPlayer", row.ThisPlayer},
                        {"Score", row.Score},
                        {"Rank", row.Rank},
                        {"OwnerID", row.OwnerID},
                        {"DisplayName", row.DisplayName},
                        {"AvatarURL", row.AvatarURL},
                        {"StreakPoint", row.StreakPoint},
                        {"TrophyCount", row.TrophyCount},
                        {"UserName", row.UserName}});
    }
    // The key is the same for every group, so a save replaces that of whichever group was saved
    // before.
    App().preferences.SetString("player_pool_json", WritePayload(rows));
}

}  // namespace quorvex::online

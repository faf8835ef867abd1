#pragma once

#include <chrono>

#include "engine/storage/preference_file.h"
#include "soak/referee.h"
#include "support/temp_dir.h"

namespace quorvex::soak {

/// Kills the real driver while it plays and saves. A rehearsal in this process notes the player's commands and the save
/// after every frame. The same commands give the same game, so a kill must leave one of the saves that the rehearsal
/// had during that command, whole, and the game must start from it without a complaint.
class KillRun {
public:
    explicit KillRun(std::uint64_t runSeed) : seed(runSeed), dice(runSeed) {}

    /// Throws what went wrong.
    Tally Run(int kills);

private:
    using Save = PreferenceFile::Entries;

    struct Step {
        /// Empty for the start of the process.
        std::string command;
        std::chrono::duration<float> duration{};
        /// The save as the command found it, and each that it wrote: a range of `saves`.
        std::size_t firstSave = 0, lastSave = 0;
    };

    void Rehearse();
    std::size_t PickStep();
    void KillDuring(std::size_t step, const test::TempDir& folder);
    void CheckSave(const Step& step, const test::TempDir& folder);

    std::uint64_t seed;
    Random dice;
    test::TempDir prepared;
    std::vector<Step> steps;
    std::vector<Save> saves;
    Tally tally;
};

}  // namespace quorvex::soak

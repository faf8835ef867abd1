#pragma once

#include "soak/growth_watch.h"
#include "soak/monkey.h"
#include "soak/player.h"
#include "soak/referee.h"
#include "support/temp_dir.h"

namespace quorvex::soak {

struct PlayOptions {
    std::uint64_t seed = 1;
    /// The least that is played, and the least that the monkey does.
    int levels = 5, inputs = 5000;
    /// The game is never restarted, so that what piles up has time to show.
    bool oneSitting = false;
    bool verbose = false;
};

/// One device in the hands of the monkey and the player by turns. Wherever the monkey stops, the player must be able to
/// finish a level and begin the next.
class PlayRun {
public:
    explicit PlayRun(const PlayOptions& runOptions);

    /// Throws what went wrong, with what led to it.
    Tally Run();

private:
    void LetMonkeyLoose(int inputs);
    void LetPlayerFinishALevel();
    /// Throws if the player cannot bring it about.
    void PlayUntil(std::string_view goal, const std::function<bool()>& reached);
    void MovePlayer();
    void KeepRunning();

    PlayOptions options;
    test::TempDir folder;
    Random dice{options.seed};
    Handset handset{folder.Path(), options.seed};
    Monkey monkey{handset, dice.Next(), !options.oneSitting};
    Player player{handset, dice.Next()};
    Tally tally;
    Referee referee{tally};
    GrowthWatch growth;
};

}  // namespace quorvex::soak

#pragma once

#include <optional>

namespace quorvex::gameplay {

enum class LevelOutcome { Won, Lost, GivenUp };

/// How one level, main or bonus, has been decided. The first of a win, a loss and giving up decides it, once: nothing
/// after that changes the outcome, pays the level again or charges for it again. Whatever asks whether a level can
/// still be won, lost or given up (its controller, the quit dialog, the burger menu, the HUD, the back key, the debug
/// options) reads this.
class LevelDecision {
public:
    /// False, and nothing changes, when the level is decided already.
    bool Decide(LevelOutcome outcome) {
        if (decided) return false;
        decided = outcome;
        return true;
    }

    bool IsDecided() const { return decided.has_value(); }
    bool Is(LevelOutcome outcome) const { return decided == outcome; }
    std::optional<LevelOutcome> Outcome() const { return decided; }

    /// That of the level on the screen, main or bonus, from its start until its scene has gone; none between levels.
    static const LevelDecision* OfLevelInPlay();
    /// A level is on the screen and has been decided: there is nothing left in it to win, lose or give up.
    static bool IsLevelInPlayDecided() {
        const LevelDecision* decision = OfLevelInPlay();
        return decision && decision->IsDecided();
    }

private:
    std::optional<LevelOutcome> decided;
};

}  // namespace quorvex::gameplay

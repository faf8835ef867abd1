/*
 * Counts whole seconds down from frame time and reloads the tournament screen on reaching zero,
 * then stays still until StartTimer is called again.
 */
#include "online/tournament/tournament_timer.h"

#include <algorithm>

#include "online/tournament/tournament_manager.h"

namespace quorvex::online {

void TournamentTimer::StartTimer(int secondsLeft) {
    if (secondsLeft < 0) return;
    seconds = secondsLeft;
    fraction = 0;
    WriteText();
    Open();
}

void TournamentTimer::OnUpdate() {
    if (seconds == 0) return;
    fraction += App().clock.UnscaledDeltaTime();
    // The first frame after a spell in the background may be hours long.
    const int passed = static_cast<int>(std::min<double>(fraction, seconds));
    if (passed == 0) return;
    seconds -= passed;
    // The remainder is carried over: 1.25 takes one second and leaves 0.25 for later frames.
    fraction -= passed;
    WriteText();
    if (seconds == 0) TournamentManager::ShowTournament();
}

void TournamentTimer::WriteText() const {
    // For example, 93784 seconds read as 1d 2h 3m 4s.
    const int minutes = seconds / 60, hours = minutes / 60;
    timerText->SetText(fmt::format("{0}d {1}h {2}m {3}s", hours / 24, hours % 24, minutes % 60, seconds % 60));
}

}  // namespace quorvex::online

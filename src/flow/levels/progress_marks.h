#pragma once

// One-time steps of a player's journey that the choice of levels and prompts depends on.
namespace quorvex::flow {

bool TutorialFinished();
/// There is no way back.
void SetTutorialFinished();

/// The prompts are numbered from 1 to 3.
bool RateUsShown(int prompt);
void SetRateUsShown(int prompt, bool shown);

}  // namespace quorvex::flow

/*
 * Keeps one-time steps as numbers in the engine's preferences, where a stored 1 counts as done and
 * no other value does.
 */
#include "flow/levels/progress_marks.h"

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace quorvex::flow {
namespace {

constexpr std::string_view kTutorialKey = "tutorial_finished";
constexpr std::array<std::string_view, 3> kRateUsKeys{"rate_shown_1", "rate_shown_2", "rate_shown_3"};

}  // namespace

bool TutorialFinished() {
    return App().preferences.GetInt(kTutorialKey) == 1;
}

void SetTutorialFinished() {
    App().preferences.SetInt(kTutorialKey, 1);
}

bool RateUsShown(int prompt) {
    // Prompt 1 reads the first key. For a number outside 1 to 3, at() throws std::out_of_range.
    return App().preferences.GetInt(kRateUsKeys.at(prompt - 1)) == 1;
}

void SetRateUsShown(int prompt, bool shown) {
    App().preferences.SetInt(kRateUsKeys.at(prompt - 1), shown ? 1 : 0);
}

}  // namespace quorvex::flow

/*
 * Shows the outcome of each preference case as a row with an icon, the key and a verdict. The rows
 * come from the test component's event, one for each case it reports, and the button clears the
 * list and runs the cases again.
 */
#include "devtools/preference_test/preference_test_scene.h"

#include "devtools/preference_test/test_player_prefs_utils.h"
#include "devtools/widgets/widgets.h"

namespace quorvex::devtools {
namespace {

void AddResult(Node& results, std::string_view key, bool passed) {
    const auto row = kit::CardInset(results, std::string(key), {kit::kContentWidth, 76});
    kit::Icon(row, "icon", passed ? "icon/check" : "icon/cross", 60).At(anchor::kLeft, {50, 0});
    kit::Text(row, "key", std::string(key), kit::OnCream(36).Left()).Stretch({.left = 100, .right = 200});
    const kit::Style verdict =
        kit::OnCream(kit::kCaption).Heavy().Right().Colored(passed ? kit::Green.lip : kit::Coral.lip);
    kit::Text(row, "result", passed ? "PASSED" : "FAILED", verdict).Stretch({.left = 570, .right = 32});
}

}  // namespace

void BuildPreferenceTest(Node& root) {
    Node& window = StageWindow(root, "TestPlayerPrefsUtils", "PREFERENCES");
    Node& results = kit::Column(window, "results", kit::kContentWidth, 8);
    const auto runButton = SlimButton(kit::ButtonRow(window, kSlimButtonHeight), "runButton", "RUN AGAIN", kit::Green);

    auto& test = window.Add<TestPlayerPrefsUtils>();
    // A case reported before this subscription gets no row, so it follows straight after the
    // component is added.
    test.onCaseChecked.Subscribe(results,
                                 [&results](std::string_view key, bool passed) { AddResult(results, key, passed); });
    // Capturing by reference works because both names refer to objects in the scene; a plain local
    // would be gone by the time of the click.
    runButton->onClick.Subscribe(test, [&] {
        // The old rows go before the test starts, since it reports its cases while it runs.
        for (const auto& row : results.Children()) row->SetActive(false);
        results.DestroyChildren();
        test.TestCachedPlayerPrefs();
    });
}

}  // namespace quorvex::devtools

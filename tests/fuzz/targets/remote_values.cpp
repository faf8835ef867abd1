// The input is the file that the remote configuration's stand-in serves. It goes all the way into Constants.

#include "core/config/constants.h"
#include "core/config/firebase_remote_config_values.h"
#include "core/config/remote_config_steps.h"
#include "fuzz/fuzz.h"
#include "platform/sandbox/sandbox_device.h"
#include "platform/sandbox/sandbox_remote_config.h"
#include "support/temp_dir.h"

namespace quorvex::fuzz {
namespace {

using namespace core;
using namespace platform;

// Works on one setting of any type: `field` is a pointer to a member, which picks the setting's
// value out of the shared set.
template <typename T>
void CheckTunable(const Tunable<T>& tunable) {
    const T& value = Constants::RCValues().*tunable.field;
    tunable.check(value);
    // A value equal to the default may have been served or not, so its origin isn't questioned.
    if (value == tunable.defaultValue) return;
    Require(tunable.fetched && Service<RemoteConfig>().GetValue(tunable.key), "only a served value replaces a default");
}

}  // namespace

void Check(std::string_view input) {
    // Declared before the app, so the folder is removed only after the app that uses it is gone.
    const test::TempDir folder;
    folder.Write(SandboxRemoteConfig::kFileName, input);
    Application app({.dataDir = folder.Path(), .now = UtcTime(), .errorsToTerminal = false});
    Provide<Device>(std::make_shared<SandboxDevice>("device", "en", true));
    Provide<RemoteConfig>(std::make_shared<SandboxRemoteConfig>());

    Service<RemoteConfig>().Fetch(0s, remote_config::ApplyFetch);
    // The frame lets the fetch finish and its values be applied before anything is read.
    app.RunFrame(1);
    Require(Service<RemoteConfig>().Info().status != LastFetchStatus::Pending, "the fetch ends");
    Require(app.Faults() == 0, "no fault reaches the engine");

    // The rows differ in type, so the visit calls CheckTunable with the type of each.
    for (const AnyTunable& row : AllTunables()) std::visit([](const auto& tunable) { CheckTunable(tunable); }, row);
    const auto fallbacks = StreakFallbacks::Parse(Constants::STREAK_LOSE_FALLBACK_LEVEL());
    for (const auto& step : fallbacks.steps) Require(fallbacks.After(step.upTo) >= 1, "a streak stays on the ladder");
}

}  // namespace quorvex::fuzz

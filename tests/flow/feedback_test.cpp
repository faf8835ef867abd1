/*
 * Drives the audio and haptics front ends through their static calls, then checks what reached the
 * mixer, the preferences and the log. Timed behaviour is tested by running the app to just before
 * and just after the expected moment and asking the mixer about the voice that the call returned.
 */
#include "flow/feedback/audio_manager.h"
#include "flow/feedback/haptics_controller.h"
#include "platform/sandbox/sandbox_haptics.h"
#include "support/app_test.h"

namespace quorvex::flow {
namespace {

using testing::ElementsAre;

class FeedbackTest : public test::AppTest {
protected:
    // The groups come in a fixed order that the expectations rely on: {-80, 0, 0} means that Music
    // alone is silenced.
    std::array<float, 3> Decibels() const {
        using enum MixerGroup;
        return {app->mixer.GroupDecibels(Music), app->mixer.GroupDecibels(Sound), app->mixer.GroupDecibels(Stinger)};
    }
};

TEST_F(FeedbackTest, TheSettingsSetTheLevelsAndOutliveTheRun) {
    AudioManager::SetIs_Sound_ON(true);
    EXPECT_FALSE(app->preferences.HasKey("soundOn"));
    AudioManager::SetIs_Music_ON(false);
    EXPECT_THAT(Decibels(), ElementsAre(-80, 0, 0));
    AudioManager::SetIs_Music_ON(true);
    AudioManager::SetIs_Sound_ON(false);

    // After the restart the levels can come from stored settings alone. Music that is on stands at
    // -10, and the one sound setting silences both Sound and Stinger.
    Restart();
    NewNode().Add<AudioManager>();
    EXPECT_THAT(Decibels(), ElementsAre(-10, -80, -80));
    RunFor(60);
    EXPECT_TRUE(app->mixer.IsClipPlaying("music1"));
}

TEST_F(FeedbackTest, EverySoundHasItsClip) {
    using A = AudioManager;
    // The log is emptied first, so that whatever it holds at the end was written by the plays
    // below.
    logLines.clear();
    for (const auto play : {A::PlayTimerCountDownSound, A::PlayTimerCountDownLetter,
                            A::PlayTimerCountDownSpin,  A::PlayLetterFailSound,
                            A::PlayLetterFoundSound,    A::PlayMoneySound,
                            A::PlayMoneyFlySound,       A::PlayWheelFailSound,
                            A::PlayWheelSuccesSound,    A::PlaySwipeSound,
                            A::PlayRandomSwipeSound,    A::PlayStgrLose,
                            A::PlayStgrWheel_Big_Prize, A::PlayStgrWin,
                            A::PlayBoosterSound,        A::PlayGenericButtonSound,
                            A::PlayLetterButton,        A::PlayPlayButtonSound,
                            A::PlaySettingsButtonSound, A::PlaySkipSound,
                            A::PlaySpinButton,          A::PlayNextOpponentSound,
                            A::PlayStreakIncreaseSound}) {
        // A function that picks its clip at random would show a missing one only when it draws it,
        // hence the repeats.
        for (int draw = 0; draw < 20; ++draw) play();
    }
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(FeedbackTest, TheWheelsSoundLastsTheSpinAndStopAllSparesIt) {
    const Voice wheel = AudioManager::PlaySpinWheelTurnSound(5).source;
    // This voice loops, so it can't run out during the test, and its silence after StopAll has to
    // come from that call.
    const Voice marked = AudioManager::Play("sfx_count_down_loop", {.stopOnSceneChange = true, .loop = true});
    RunFor(4.9f);
    AudioManager::StopAll();
    EXPECT_FALSE(app->mixer.IsPlaying(marked));
    EXPECT_TRUE(app->mixer.IsPlaying(wheel));
    RunFor(0.2f);
    EXPECT_FALSE(app->mixer.IsPlaying(wheel));
}

TEST_F(FeedbackTest, ApplauseFadesWithinItsClip) {
    const float latest = 0.95f * app->mixer.ClipSeconds("sfx_applause");
    // Each pair is the duration asked for and the second at which the fade starts. A negative
    // duration fades at once, 2 waits two seconds, and 99 is cut to 95% of the clip, so that the
    // fade still has room.
    for (const auto& [duration, fadeStart] : {std::pair{-1.f, 0.f}, {2.f, 2.f}, {99.f, latest}}) {
        const Voice applause = AudioManager::PlayApplauseSound(duration);
        RunFor(fadeStart - 0.05f);
        EXPECT_EQ(app->mixer.Volume(applause), 1) << duration;
        RunFor(0.15f);
        // The range from 0.55 to 0.95 shows that the fade has begun and not ended, without fixing
        // its exact slope.
        EXPECT_THAT(app->mixer.Volume(applause), testing::FloatNear(0.75f, 0.2f)) << duration;
    }
}

TEST_F(FeedbackTest, VibrationFollowsTheSettingAndTheThreshold) {
    Provide<platform::Haptics>(std::make_shared<platform::SandboxHaptics>());
    int played = 0;
    HapticsController::OnHapticsPlayed().Subscribe(app->lifetime, [&] { ++played; });

    // The setting is written straight into the preferences here and through the controller below,
    // so both ways must take effect.
    app->preferences.SetInt("vibrations_on", 0);
    HapticsController::PlayHapticPreset(HapticPreset::Failure);
    HapticsController::SetIsVibrationOn(true);
    HapticsController::PlayHapticPreset(HapticPreset::Success);
    EXPECT_TRUE(Logged("success") && !Logged("failure"));

    HapticsController::SetTimeThresholdEnabled(true);
    HapticsController::SetTimeThresholdForNextHaptic(1);
    for (int attempt = 0; attempt < 3; ++attempt) {
        RunFor(0.6f);
        HapticsController::PlayHapticClip({});
    }
    // The success preset counts as one. The clips come 0.6, 1.2 and 1.8 seconds after it: the
    // first is too early, the second plays, and the third is again only 0.6 behind. A refused
    // attempt therefore doesn't restart the wait.
    EXPECT_EQ(played, 2);
}

}  // namespace
}  // namespace quorvex::flow

/*
 * Checks the mixer by rendering its output into memory and measuring it, or by advancing its clock
 * and asking which voices still play. The loopback output gives real samples without a sound
 * device, and the silent one must keep the same time without making any. Each mixer is local to
 * its test or helper, so volumes, mutes and voices do not carry over.
 */
#include "engine/audio/mixer.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/measures.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace quorvex::engine {
namespace {

using namespace test;

constexpr std::string_view kClip = "sfx_wheel_turn";
constexpr int kSecond = kLoopbackRate;
constexpr int kClipFrames = 3 * kSecond;
constexpr float kInaudible = 1e-4f;

/// The level of the clip's first second, once `arrange` has had its way with the mixer.
float LevelAfter(const std::function<void(Mixer&, Voice)>& arrange) {
    Mixer mixer(AudioOutput::Loopback);
    arrange(mixer, mixer.Play(kClip));
    return Level(mixer.Render(kSecond));
}

TEST(Mixer, StreamsALoopSampleForSampleThroughAPauseAndBesideAnotherMixer) {
    Mixer mixer(AudioOutput::Loopback);
    Mixer other(AudioOutput::Loopback);
    mixer.Play(kClip, {.loop = true});
    other.Play("music1");

    // The second rendered while paused is left out of this recording, so the two parts around the
    // pause have to join without a lost or repeated sample.
    auto heard = mixer.Render(kSecond);
    EXPECT_GT(Peak(other.Render(kSecond)), 0.1);
    mixer.Pause();
    EXPECT_LT(Peak(mixer.Render(kSecond)), kInaudible);
    mixer.Resume();
    std::ranges::copy(mixer.Render(2 * kClipFrames), std::back_inserter(heard));

    // OpenAL's limiter may delay the mix by a few frames.
    const auto clip = SamplesOf(AssetPath("sound/sfx_wheel_turn.wav"));
    // The index of the first clearly audible sample, which serves to line up the recording with
    // the file.
    const auto onset = [](const auto& wave) {
        return std::ranges::find_if(wave, [](float sample) { return sample > 0.05f; }) - wave.begin();
    };
    heard.erase(heard.begin(), heard.begin() + (onset(heard) - onset(clip)));
    // Subtracts the clip, repeated end to end, so that only the difference remains. A loop that
    // slipped by a few samples would leave far more than the level allowed below.
    for (std::size_t at = 0; at < heard.size(); ++at) heard[at] -= clip[at % clip.size()];
    EXPECT_LT(Level(heard), Level(clip) - 25);
}

TEST(Mixer, VolumesAndGroupsScaleTheSound) {
    using enum MixerGroup;
    const float full = LevelAfter([](Mixer&, Voice) {});
    ASSERT_GT(full, -30);
    // Half the amplitude is 20 * log10(0.5), or about -6 decibels.
    EXPECT_NEAR(LevelAfter([](Mixer& mixer, Voice voice) { mixer.SetVolume(voice, 0.5); }), full - 6, 0.1);
    EXPECT_NEAR(LevelAfter([](Mixer& mixer, Voice) { mixer.SetGroupDecibels(Sound, -10); }), full - 10, 0.1);
    // The clip plays in the Sound group, so muting Music must leave it as it was.
    EXPECT_NEAR(LevelAfter([](Mixer& mixer, Voice) { mixer.SetGroupMuted(Music, true); }), full, 0.1);
    EXPECT_LT(LevelAfter([](Mixer& mixer, Voice) { mixer.SetGroupMuted(Sound, true); }), -120);
    // Lowering by 80 alone would leave more than -110, as the full level is above -30. Passing
    // -120 means that -80 counts as silence.
    EXPECT_LT(LevelAfter([](Mixer& mixer, Voice) { mixer.SetGroupDecibels(Sound, -80); }), -120);
}

TEST(Mixer, PitchShortensTheSoundAndStopEndsIt) {
    Mixer mixer(AudioOutput::Loopback);
    mixer.Play(kClip, {.pitch = 3});
    // At pitch 3 the clip of 3 seconds lasts 1. The next eighth of a second, from 0.9 to 1.025,
    // still catches its end, and after that there is silence.
    mixer.Render(kSecond * 9 / 10);
    EXPECT_GT(Peak(mixer.Render(kSecond / 8)), 0.1);
    EXPECT_LT(Peak(mixer.Render(kSecond)), kInaudible);

    mixer.Play(kClip, {.loop = true});
    const Voice stopped = mixer.Play("music1");
    mixer.Render(kSecond / 2);
    mixer.StopClip(kClip);
    // Stopping a clip by name leaves voices of other clips playing.
    EXPECT_TRUE(mixer.IsPlaying(stopped));
    mixer.Stop(stopped);
    // Lets a twentieth of a second pass before silence is required.
    mixer.Render(kSecond / 20);
    EXPECT_LT(Peak(mixer.Render(2 * kSecond)), kInaudible);
}

TEST(Mixer, EndedVoicesGiveTheirSourcesBack) {
    Mixer mixer(AudioOutput::Loopback);
    // OpenAL has a limited number of sources, so voices that kept theirs after ending would make a
    // later click silent.
    for (int click = 0; click < 300; ++click) {
        mixer.Play("sfx_ui_click_generic", {.pitch = 4});
        ASSERT_GT(Peak(mixer.Render(kSecond / 10)), 0.1) << "click " << click;
    }
}

TEST(Mixer, KeepsTheSameTimeOnEveryOutput) {
    for (const auto output : {AudioOutput::Silent, AudioOutput::Loopback}) {
        Mixer mixer(output);
        EXPECT_EQ(mixer.ClipSeconds(kClip), 3);
        const Voice once = mixer.Play(kClip, {.pitch = 0.5});
        const Voice loop = mixer.Play("sfx_count_down_loop", {.loop = true});
        // At half pitch, 4 seconds use up 2 of the clip's 3. The pause adds nothing, and at pitch
        // 2 the last second takes 0.5, so the voice is alive after 0.49 and gone after 0.51.
        mixer.Update(4);
        mixer.Pause();
        mixer.Update(100);
        mixer.Resume();
        mixer.SetPitch(once, 2);
        mixer.Update(0.49f);
        EXPECT_TRUE(mixer.IsPlaying(once));
        mixer.Update(0.02f);
        EXPECT_FALSE(mixer.IsPlaying(once) || mixer.IsClipPlaying(kClip));
        EXPECT_TRUE(mixer.IsPlaying(loop));

        const Voice next = mixer.Play(kClip);
        // The ended voice is a stale handle by now. Using it must not reach the voice that was
        // started after it.
        mixer.SetVolume(once, 0);
        mixer.Stop(once);
        EXPECT_EQ(mixer.Volume(next), 1);
    }
}

TEST(Mixer, NamesAMissingClipOnceEvenWhenSilent) {
    std::vector<std::string> lines;
    const Log log({}, false, [&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    Mixer mixer(AudioOutput::Silent);
    EXPECT_EQ(mixer.Play("kazoo"), Voice::None);
    EXPECT_FALSE(mixer.IsPlaying(mixer.Play("kazoo", {.loop = true})));
    // Two attempts to play the clip, but a single line in the log.
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("sound/kazoo.wav")));
}

TEST(MixerDeathTest, WithoutADeviceItPlaysOnAndPrintsNothing) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // A new process, since OpenAL picks its driver only once.
    const auto play = [] {
        // Leaves OpenAL with a single driver whose configuration is empty, so that no device
        // opens. This has to be set before the mixer is created.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        Mixer mixer(AudioOutput::Device);
        const Voice voice = mixer.Play(kClip);
        mixer.Update(1);
        return mixer.IsPlaying(voice);
    };
    // The exit code carries the answer out of the child process, and the last matcher requires its
    // error output to be empty.
    EXPECT_EXIT(_Exit(play() ? 0 : 1), testing::ExitedWithCode(0), testing::IsEmpty());
}

}  // namespace
}  // namespace quorvex::engine

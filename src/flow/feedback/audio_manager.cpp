/*
 * Plays music and effects through the application's mixer, under two settings of the player. Each
 * setting acts on the level of whole mixer groups, so sounds are started even while they are
 * switched off. The voices that later calls must find again, the music and the effects to be
 * stopped with their scene, are kept in Slot<Voices>.
 */
#include "flow/feedback/audio_manager.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "flow/feedback/setting_switch.h"

namespace quorvex::flow {
namespace {

constexpr SettingSwitch kMusic{"musicOn"}, kSound{"soundOn"};
constexpr float kMusicDecibels = -10;
/// By MusicType.
constexpr std::array<std::string_view, 1> kMusics{"music1"};

constexpr float kApplauseFadeSeconds = 1;
/// As a share of the clip.
constexpr float kLatestApplauseFade = 0.95f;

// stopAuto holds only effects played with stopOnSceneChange; StopAll empties it.
struct Voices {
    Voice music = Voice::None;
    std::vector<Voice> stopAuto;
};

// Stingers have a group of their own but follow the sound setting.
void ApplyMixerVolumes() {
    Mixer& mixer = App().mixer;
    const float effects = kSound.IsOn() ? 0 : Mixer::kSilentDecibels;
    mixer.SetGroupDecibels(MixerGroup::Music, kMusic.IsOn() ? kMusicDecibels : Mixer::kSilentDecibels);
    mixer.SetGroupDecibels(MixerGroup::Sound, effects);
    mixer.SetGroupDecibels(MixerGroup::Stinger, effects);
}

Voice PlayOn(MixerGroup group, std::string_view clip, EffectOptions options) {
    Mixer& mixer = App().mixer;
    const Voice voice =
        mixer.Play(clip, {.group = group, .loop = options.loop, .pitch = options.pitch, .volume = options.volume});
    if (options.stopOnSceneChange) {
        auto& stopAuto = Slot<Voices>().stopAuto;
        // Voices that have ended are dropped at each addition, so the list does not grow with
        // every effect until the next StopAll.
        std::erase_if(stopAuto, [&](Voice earlier) { return !mixer.IsPlaying(earlier); });
        stopAuto.push_back(voice);
    }
    return voice;
}

}  // namespace

void AudioManager::OnInstanceCreate() {
    // The levels come first, so that music which is switched off is not heard when it starts.
    ApplyMixerVolumes();
    PlayMusic(MusicType::Music1);
}

bool AudioManager::Is_Music_ON() {
    return kMusic.IsOn();
}

void AudioManager::SetIs_Music_ON(bool on) {
    if (kMusic.Set(on)) ApplyMixerVolumes();
}

bool AudioManager::Is_Sound_ON() {
    return kSound.IsOn();
}

void AudioManager::SetIs_Sound_ON(bool on) {
    if (kSound.Set(on)) ApplyMixerVolumes();
}

void AudioManager::PlayMusic(MusicType type) {
    Mixer& mixer = App().mixer;
    // at() throws for a type without an entry, so a new MusicType needs its clip in kMusics at the
    // same position.
    const std::string_view clip = kMusics.at(static_cast<std::size_t>(type));
    if (mixer.IsClipPlaying(clip)) return;
    // A reference, so that the new voice is stored for the next change of music.
    Voice& music = Slot<Voices>().music;
    mixer.Stop(music);
    music = mixer.Play(clip, {.group = MixerGroup::Music, .loop = true});
}

Voice AudioManager::Play(std::string_view clip, EffectOptions options) {
    return PlayOn(MixerGroup::Sound, clip, options);
}

Voice AudioManager::PlayStgr(std::string_view clip, EffectOptions options) {
    return PlayOn(MixerGroup::Stinger, clip, options);
}

void AudioManager::StopAll() {
    // The list is emptied before the first voice is stopped, so a second call does not stop the
    // same voices again.
    for (const Voice voice : std::exchange(Slot<Voices>().stopAuto, {})) App().mixer.Stop(voice);
}

Voice AudioManager::PlayApplauseSound(float duration) {
    const Voice voice = Play(clips::SFX_Applause);
    // For a clip of 4 seconds the fade begins after 3.8 at the latest: a duration of 10 gives 3.8,
    // a negative one gives 0.
    const float delay = std::clamp(duration, 0.f, kLatestApplauseFade * App().mixer.ClipSeconds(clips::SFX_Applause));
    // The voice is captured by value because the tween runs on after this function has returned.
    const auto setVolume = [voice](float volume) { App().mixer.SetVolume(voice, volume); };
    tween::Value(App().lifetime, 1, 0, kApplauseFadeSeconds, setVolume).SetDelay(delay);
    return voice;
}

AudioManager::WheelTurnSound AudioManager::PlaySpinWheelTurnSound(float spinDuration) {
    // A clip of 6 seconds for a spin of 3 gives pitch 2. A spin of zero or less would make the
    // division meaningless and keeps the normal pitch.
    const float pitch = spinDuration > 0 ? App().mixer.ClipSeconds(clips::SFX_Wheel_Turn) / spinDuration : 1;
    return {Play(clips::SFX_Wheel_Turn, {.pitch = pitch}), pitch};
}

}  // namespace quorvex::flow

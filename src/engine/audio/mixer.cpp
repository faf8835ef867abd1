/*
 * Keeps the game's own account of which voices play and for how long, and turns changes into
 * orders for the speaker line. Play() enters a voice and posts its start and levels; later changes
 * of volume, pitch or group are stored first and then posted as a fresh gain. Orders wait in the
 * line until Update(), Render() or a change of pause sends them. Voices end here by counted time
 * or by Stop(), whatever the speaker has reached.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/clip_file.h"
#include "engine/audio/speaker_line.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace quorvex::engine {
namespace {

constexpr float kLowestPitch = 1.0f / 16;
constexpr float kHighestPitch = 16;

/// Unlike std::clamp, this turns a NaN into a number.
float Within(float value, float low, float high) {
    // fmax and fmin pass over a NaN in favour of the other argument, so a NaN comes out as low.
    return std::fmin(std::fmax(value, low), high);
}

std::size_t IndexOf(MixerGroup group) {
    return static_cast<std::size_t>(group);
}

}  // namespace

Mixer::Mixer(AudioOutput output) : line(std::make_unique<SpeakerLine>(output)) {}

Mixer::~Mixer() = default;

const Mixer::Clip& Mixer::ClipNamed(std::string_view name) {
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    // Entered before loading, so that a name that fails stays known with 0 seconds and is neither
    // opened nor logged again.
    Clip& clip = clips[std::string(name)];
    try {
        const auto file = AssetPath(fmt::format("sound/{}.wav", name));
        clip = {.file = file, .seconds = ClipFile(file).Seconds()};
    } catch (const std::runtime_error& error) {
        // Throwing would end the caller's routine, and a lost sound is not worth a stuck game.
        LogError("{}", error.what());
    }
    return clip;
}

float Mixer::ClipSeconds(std::string_view clip) {
    return ClipNamed(clip).seconds;
}

Voice Mixer::Play(std::string_view clip, Playback playback) {
    const auto& [file, seconds] = ClipNamed(clip);
    if (seconds <= 0) return Voice::None;
    // Counting starts at 1, because 0 is Voice::None.
    const Voice voice{++voicesStarted};
    // The entry must exist before the setters below, which ignore unknown voices. They also clamp
    // the levels that the caller passed in.
    voices[voice] = {.clip = std::string(clip), .playback = playback, .secondsLeft = seconds};
    line->Post([voice, file = file, loop = playback.loop](Speaker& speaker) { speaker.Start(voice, file, loop); });
    SetVolume(voice, playback.volume);
    SetPitch(voice, playback.pitch);
    return voice;
}

void Mixer::Stop(Voice voice) {
    if (voices.erase(voice)) line->Post([voice](Speaker& speaker) { speaker.Stop(voice); });
}

void Mixer::StopClip(std::string_view clip) {
    for (auto next = voices.begin(); next != voices.end();) {
        // Steps on before Stop() erases the entry, which would invalidate an iterator still
        // pointing at it.
        const auto& [voice, playing] = *next++;
        if (playing.clip == clip) Stop(voice);
    }
}

bool Mixer::IsPlaying(Voice voice) const {
    return voices.contains(voice);
}

bool Mixer::IsClipPlaying(std::string_view clip) const {
    return std::ranges::any_of(voices, [&](const auto& entry) { return entry.second.clip == clip; });
}

float Mixer::Volume(Voice voice) const {
    return IsPlaying(voice) ? voices.at(voice).playback.volume : 0;
}

void Mixer::SetVolume(Voice voice, float volume) {
    if (!IsPlaying(voice)) return;
    voices.at(voice).playback.volume = Within(volume, 0, 1);
    SendLevels(voice);
}

float Mixer::Pitch(Voice voice) const {
    return IsPlaying(voice) ? voices.at(voice).playback.pitch : 1;
}

void Mixer::SetPitch(Voice voice, float pitch) {
    if (!IsPlaying(voice)) return;
    voices.at(voice).playback.pitch = Within(pitch, kLowestPitch, kHighestPitch);
    SendLevels(voice);
}

float Mixer::GroupDecibels(MixerGroup group) const {
    return groups.at(IndexOf(group)).decibels;
}

void Mixer::SetGroupDecibels(MixerGroup group, float decibels) {
    groups.at(IndexOf(group)).decibels = Within(decibels, kSilentDecibels, 0);
    SendLevels(group);
}

void Mixer::SetGroupMuted(MixerGroup group, bool muted) {
    groups.at(IndexOf(group)).muted = muted;
    SendLevels(group);
}

float Mixer::GainOf(const Playback& playback) const {
    const Group& group = groups.at(IndexOf(playback.group));
    if (group.muted || group.decibels <= kSilentDecibels) return 0;
    // Decibels are a ratio of amplitudes: -20 gives 0.1, so a voice at volume 0.5 plays at 0.05.
    return playback.volume * std::pow(10.0f, group.decibels / 20);
}

void Mixer::SendLevels(Voice voice) {
    const Playback& playback = voices.at(voice).playback;
    line->Post([voice, gain = GainOf(playback), pitch = playback.pitch](Speaker& speaker) {
        speaker.SetLevels(voice, gain, pitch);
    });
}

void Mixer::SendLevels(MixerGroup group) {
    for (const auto& [voice, playing] : voices) {
        if (playing.playback.group == group) SendLevels(voice);
    }
}

void Mixer::Pause() {
    SetPaused(true);
}

void Mixer::Resume() {
    SetPaused(false);
}

void Mixer::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    line->Post([pause](Speaker& speaker) { speaker.SetPaused(pause); });
    line->Send();  // A paused application has no frames to end.
}

void Mixer::Update(float seconds) {
    // Comes before the pause check, so that orders posted during a pause still go out.
    line->Send();
    if (paused) return;
    for (auto& [voice, playing] : voices) {
        // At pitch 2 a clip of 3 seconds is over in 1.5. A looping voice is not counted down and
        // stays until stopped.
        if (!playing.playback.loop) playing.secondsLeft -= seconds * playing.playback.pitch;
    }
    // The device runs a little behind, and is left to play the end of the clip out.
    std::erase_if(voices, [](const auto& entry) { return entry.second.secondsLeft <= 0; });
}

std::vector<float> Mixer::Render(int frames) {
    return line->Render(frames);
}

}  // namespace quorvex::engine

#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_types.h"

namespace quorvex::engine {

class SpeakerLine;

/// Plays the clips of the `sound` assets, by name and without the extension.
/// All that it answers is counted from Update() and never asked of the device, so a game runs the same with any output.
/// Calls about a voice that has ended do nothing.
class Mixer {
public:
    static constexpr float kSilentDecibels = -80;

    explicit Mixer(AudioOutput output);
    ~Mixer();

    /// A missing or unreadable clip is logged once, lasts 0 seconds and plays as Voice::None.
    Voice Play(std::string_view clip, Playback playback = {});
    float ClipSeconds(std::string_view clip);

    void Stop(Voice voice);
    void StopClip(std::string_view clip);
    bool IsPlaying(Voice voice) const;
    bool IsClipPlaying(std::string_view clip) const;

    float Volume(Voice voice) const;
    void SetVolume(Voice voice, float volume);
    float Pitch(Voice voice) const;
    void SetPitch(Voice voice, float pitch);

    float GroupDecibels(MixerGroup group) const;
    void SetGroupDecibels(MixerGroup group, float decibels);
    void SetGroupMuted(MixerGroup group, bool muted);

    /// Holds every voice where it is, and lets the device rest.
    void Pause();
    void Resume();

    /// Ends a frame: moves the voices on by real time, and sends what the frame asked for to the device in one piece.
    void Update(float seconds);

    /// Loopback only: the next frames of the mix, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    struct Clip {
        std::filesystem::path file;
        float seconds = 0;
    };
    struct Playing {
        std::string clip;
        Playback playback;
        float secondsLeft = 0;
    };
    struct Group {
        float decibels = 0;
        bool muted = false;
    };

    const Clip& ClipNamed(std::string_view name);
    float GainOf(const Playback& playback) const;
    void SendLevels(Voice voice);
    void SendLevels(MixerGroup group);
    void SetPaused(bool pause);

    std::map<std::string, Clip, std::less<>> clips;
    std::map<Voice, Playing> voices;
    std::array<Group, 3> groups;
    std::uint64_t voicesStarted = 0;
    bool paused = false;
    std::unique_ptr<SpeakerLine> line;
};

}  // namespace quorvex::engine

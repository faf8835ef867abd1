#pragma once

#include <cstdint>

namespace quorvex::engine {

enum class AudioOutput {
    Device,    ///< The default sound device, or silence when there is none.
    Silent,    ///< Keeps time and checks clips, but makes no sound.
    Loopback,  ///< Mixes into memory, on request.
};

inline constexpr int kLoopbackRate = 44100;

enum class MixerGroup { Music, Sound, Stinger };

/// Names one playing of a clip. It is never reused, so it is safe to keep after the sound has ended.
enum class Voice : std::uint64_t { None };

/// How a clip is to be played.
struct Playback {
    MixerGroup group = MixerGroup::Sound;
    bool loop = false;
    float pitch = 1;   ///< Scales speed and frequency together.
    float volume = 1;  ///< From 0 to 1.
};

}  // namespace quorvex::engine

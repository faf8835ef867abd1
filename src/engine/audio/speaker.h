#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <span>

#include "engine/audio/audio_types.h"
#include "engine/audio/sound_stream.h"

namespace quorvex::engine {

/// An OpenAL device with the streams that play on it. It lives and dies on one thread.
class Speaker {
public:
    /// Both answer null when there is no such device.
    static std::unique_ptr<Speaker> OpenDefault();
    static std::unique_ptr<Speaker> OpenLoopback(int rate);

    struct Context;
    explicit Speaker(std::unique_ptr<Context> opened);
    ~Speaker();

    /// Must come before any call below when a thread has several speakers.
    void MakeCurrent();

    /// The sound begins with the next Feed(), so that its levels can be set first.
    void Start(Voice voice, const std::filesystem::path& file, bool loop);
    void SetLevels(Voice voice, float gain, float pitch);
    void Stop(Voice voice);
    void SetPaused(bool pause);

    /// Keeps the streams supplied, and drops those that have ended.
    void Feed();
    bool NeedsFeeding() const { return !paused && !streams.empty(); }

    /// Loopback only: mixes into interleaved stereo.
    void Render(std::span<float> samples);

private:
    std::unique_ptr<Context> context;
    std::map<Voice, SoundStream> streams;
    bool paused = false;
};

}  // namespace quorvex::engine

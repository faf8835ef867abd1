#pragma once

#include <array>
#include <vector>

#include "engine/audio/clip_file.h"

namespace quorvex::engine {

/// One OpenAL source, fed from its file through a short queue. Effects and music alike are streamed, so no clip is
/// ever held in memory whole. Every call needs the owning speaker's context to be current.
class SoundStream {
public:
    SoundStream(const std::filesystem::path& path, bool looping);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    void SetLevels(float gain, float pitch);
    /// Cutting a wave off clicks, so this lets OpenAL ramp it down and the little that is queued run out unheard.
    void Stop();
    void Pause();
    /// Tops the queue up and keeps the source playing. False when all has been played.
    bool Feed();

private:
    int Query(int property) const;
    bool Enqueue(unsigned buffer);

    ClipFile file;
    bool loop;
    bool stopped = false;
    unsigned source = 0;
    std::array<unsigned, 6> buffers{};
    std::vector<unsigned> spareBuffers;
};

}  // namespace quorvex::engine

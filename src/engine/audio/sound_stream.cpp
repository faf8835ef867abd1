/*
 * Streams a clip by cycling a fixed set of buffers between a spare list and the source's queue.
 * Feed() has to be called often enough to collect played buffers, refill them from the file and
 * restart a source that is not playing; that restart also begins a new stream and ends a pause.
 */
#include "engine/audio/sound_stream.h"

#include <stdexcept>

#include <AL/al.h>
#include <AL/alext.h>

namespace quorvex::engine {
namespace {

// At 44100 Hz this is about 0.19 seconds, so six buffers hold about 1.1.
constexpr int kFramesPerBuffer = 8192;

}  // namespace

SoundStream::SoundStream(const std::filesystem::path& path, bool looping) : file(path), loop(looping) {
    alGenSources(1, &source);
    // A failed call leaves the source at 0. No OpenAL object exists yet, so it does not matter
    // that the destructor will not run.
    if (source == 0) throw std::runtime_error("Too many sounds at once");
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    spareBuffers.assign(buffers.begin(), buffers.end());
}

SoundStream::~SoundStream() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    alDeleteSources(1, &source);
    alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

void SoundStream::SetLevels(float gain, float pitch) {
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
}

void SoundStream::Stop() {
    stopped = true;
    alSourcef(source, AL_GAIN, 0);
}

void SoundStream::Pause() {
    alSourcePause(source);
}

bool SoundStream::Feed() {
    // Asked first: a source that runs dry after this still holds played buffers, and restarting it would repeat them.
    const bool playing = Query(AL_SOURCE_STATE) == AL_PLAYING;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &spareBuffers.emplace_back());
    }
    while (!stopped && !spareBuffers.empty() && Enqueue(spareBuffers.back())) spareBuffers.pop_back();
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) alSourcePlay(source);
    return true;
}

int SoundStream::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

bool SoundStream::Enqueue(unsigned buffer) {
    auto samples = file.Read(kFramesPerBuffer);
    // A second empty read gives up, so a loop cannot spin on a file that yields nothing.
    if (samples.empty() && loop) {
        file.Rewind();
        samples = file.Read(kFramesPerBuffer);
    }
    if (samples.empty()) return false;
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]), file.Rate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
}

}  // namespace quorvex::engine

/*
 * Decodes a sound file through libsndfile into 16-bit samples, moving forward until Rewind()
 * returns it to the start.
 */
#include "engine/audio/clip_file.h"

#include <cstdio>
#include <stdexcept>

#include <sndfile.h>

namespace quorvex::engine {

void ClipFile::Closer::operator()(SNDFILE* finished) const {
    sf_close(finished);
}

ClipFile::ClipFile(const std::filesystem::path& path) {
    SF_INFO info{};
    file.reset(sf_open(path.string().c_str(), SFM_READ, &info));
    if (!file || info.frames <= 0 || info.channels > 2) throw std::runtime_error("Unreadable sound: " + path.string());
    channels = info.channels;
    rate = info.samplerate;
    frames = info.frames;
}

std::vector<std::int16_t> ClipFile::Read(std::int64_t frameCount) {
    std::vector<std::int16_t> samples(frameCount * channels);
    // The library counts frames, so a stereo read of 100 frames yields 200 samples; a short read
    // shrinks the vector to what was decoded.
    samples.resize(sf_readf_short(file.get(), samples.data(), frameCount) * channels);
    return samples;
}

void ClipFile::Rewind() {
    sf_seek(file.get(), 0, SEEK_SET);
}

}  // namespace quorvex::engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace quorvex::engine {

/// A mono or stereo sound file, decoded piece by piece. Opening it reads the header only.
class ClipFile {
public:
    /// Throws, naming the file, when it holds no such sound.
    explicit ClipFile(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(rate); }

    /// The next interleaved samples: fewer than asked for at the end of the file, and none after it.
    std::vector<std::int16_t> Read(std::int64_t frameCount);
    void Rewind();

private:
    struct Closer {
        void operator()(sf_private_tag* finished) const;
    };

    std::unique_ptr<sf_private_tag, Closer> file;
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
};

}  // namespace quorvex::engine

/*
 * Compresses and inflates with zlib, for Base64 texts and for whole files. Deflate and Inflate
 * each prepare a stream and pass it to Pump, which repeats the matching zlib step until the stream
 * ends. Conversions throw on failure, while the plain load and save return a message that
 * ConvertFile turns into an exception.
 */
#include "core/save/gzip.h"

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/base64.h"

namespace quorvex::core {
namespace {

// Stored keys are found by their compressed bytes, so other settings would lose every save.
constexpr int kGzipWindowBits = 31;
// The level and strategy given in Deflate shape the compressed bytes as well, so the same rule
// binds them.
constexpr int kMemoryLevel = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The caller prepares the stream and releases it afterwards. It goes by reference because zlib's
// internal state points back to it, so a copy would be rejected.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string_view input, std::size_t limit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 4096> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = step(&stream, flush);
        // Input that is cut short also ends here: with nothing left to read, inflate returns
        // Z_BUF_ERROR instead of looping forever.
        if (status != Z_OK && status != Z_STREAM_END) throw std::runtime_error("the gzip data is damaged");
        // What remains in avail_out is unused space: with 1000 left of 4096, 3096 bytes are
        // appended.
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        // Tested after each chunk, so the output passes the limit by one chunk at most. Deflate
        // passes npos, which no size exceeds.
        if (output.size() > limit) throw std::runtime_error("the gzip data inflates beyond the limit");
    }
    return output;
}

std::string Deflate(std::string_view bytes) {
    z_stream stream{};
    const int status =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
    if (status != Z_OK) throw std::runtime_error(zError(status));
    // From here on the stream is released even if Pump throws.
    const StreamEnd end(&stream, deflateEnd);
    // All the input is present from the start, so Z_FINISH is right on the first call; deflate
    // returns Z_OK for as long as it needs more output space.
    return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos);
}

std::string Inflate(std::string_view bytes) {
    z_stream stream{};
    const int status = inflateInit2(&stream, kGzipWindowBits);
    if (status != Z_OK) throw std::runtime_error(zError(status));
    const StreamEnd end(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, bytes, GZip::kLargestInflatedBytes);
}

// The source is read in full and converted before the destination is opened, so damaged input
// leaves the destination untouched, and both paths may name the same file.
void ConvertFile(const GZip::Path& source, const GZip::Path& destination, std::string (*convert)(std::string_view)) {
    std::string bytes;
    GZip::Failure failure = GZip::LoadCompressedObject(source, bytes);
    if (!failure) failure = GZip::SaveCompressedObject(convert(bytes), destination);
    if (failure) throw std::runtime_error(*failure);
}

}  // namespace

std::string GZip::CompressData(std::string_view text) {
    return text.empty() ? "" : platform::EncodeBase64(Deflate(text));
}

std::string GZip::DecompressData(std::string_view base64) {
    if (base64.empty()) return {};
    const auto bytes = platform::DecodeBase64(base64);
    if (!bytes) throw std::runtime_error("the compressed text is not Base64");
    return Inflate(*bytes);
}

GZip::Failure GZip::SaveCompressedObject(std::string_view bytes, const Path& destination) {
    std::ofstream file(destination, std::ios::binary);
    // Without the flush, a late write error would surface only in the destructor, where nobody
    // sees it.
    if (file << bytes << std::flush) return std::nullopt;
    return "Cannot write " + destination.string();
}

GZip::Failure GZip::LoadCompressedObject(const Path& source, std::string& bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(source, error);
    bytes.resize(error ? 0 : size);
    // Reading fewer bytes than the size promised sets the fail state, so a partial read counts as
    // a failure and the bytes are cleared.
    if (!error && std::ifstream(source, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    bytes.clear();
    return "Cannot read " + source.string();
}

void GZip::CompressFile(const Path& source, const Path& destination) {
    ConvertFile(source, destination, Deflate);
}

void GZip::DecompressFile(const Path& source, const Path& destination) {
    ConvertFile(source, destination, Inflate);
}

}  // namespace quorvex::core

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvex::core {

/// One gzip member with no name and no date, so that equal input gives equal bytes.
class GZip {
public:
    using Path = std::filesystem::path;
    /// What went wrong, if anything did.
    using Failure = std::optional<std::string>;

    /// A few damaged or hostile bytes could otherwise inflate to fill the memory.
    static constexpr std::size_t kLargestInflatedBytes = 16 << 20;

    /// Gives Base64; an empty text stays empty.
    static std::string CompressData(std::string_view text);
    /// Throws for a text that CompressData did not make.
    static std::string DecompressData(std::string_view base64);

    /// These two move the bytes unchanged.
    static Failure SaveCompressedObject(std::string_view bytes, const Path& destination);
    static Failure LoadCompressedObject(const Path& source, std::string& bytes);

    /// These two throw.
    static void CompressFile(const Path& source, const Path& destination);
    static void DecompressFile(const Path& source, const Path& destination);
};

}  // namespace quorvex::core

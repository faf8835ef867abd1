#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace quorvex::atlas {

/// A rectangle of whole pixels, from the top left.
struct Area {
    glm::ivec2 corner{0}, size{0};
};

/// Pixels with premultiplied alpha, in rows from the top.
class Image {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    explicit Image(glm::ivec2 size, Pixel fill = {});
    static Image Load(const std::filesystem::path& png);
    /// Writes the pixels as they are, still premultiplied.
    void Save(Area area, const std::filesystem::path& png) const;

    glm::ivec2 Size() const { return size; }
    Image Halved() const;
    /// The box around all that is not transparent, with one clear pixel around it for filtering to fade into.
    Area Visible() const;
    /// Copies an area of `source` to `corner`, repeating its outermost pixels `extrusion` times on each side.
    void Paste(const Image& source, Area area, glm::ivec2 corner, int extrusion);

private:
    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }

    glm::ivec2 size;
    std::vector<Pixel> pixels;
};

}  // namespace quorvex::atlas

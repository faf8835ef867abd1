#pragma once

#include <filesystem>

#include "engine/base/math.h"

namespace quorvex::atlas {

/// What the root element of a sprite's SVG says about it, in design pixels.
struct Drawing {
    engine::Vec2 size{0};
    engine::Edges border;

    /// Throws, naming the file, when the size is missing or the borders do not fit into it.
    static Drawing Read(const std::filesystem::path& svg);
};

}  // namespace quorvex::atlas

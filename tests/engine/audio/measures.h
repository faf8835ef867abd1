/*
 * Measures loudness on samples scaled to the range from -1 to 1, for the audio tests.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <vector>

#include "engine/audio/clip_file.h"

namespace quorvex::test {

inline float Decibels(double amplitude) {
    // The tiny addition keeps the logarithm finite: complete silence gives -180 rather than minus
    // infinity.
    return static_cast<float>(20 * std::log10(amplitude + 1e-9));
}

inline float Peak(std::span<const float> samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

/// The RMS level in decibels.
inline float Level(std::span<const float> samples) {
    // Sums in double, as 0.0 sets the type. The samples must not be empty, since the sum is
    // divided by their count.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return Decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

inline std::vector<float> SamplesOf(const std::filesystem::path& path) {
    engine::ClipFile file(path);
    // Asks for about a second more than the clip lasts, so that rounding cannot cut its end; what
    // comes back sets the size.
    const auto whole = file.Read(std::lround(file.Seconds() + 1) * file.Rate());
    std::vector<float> samples(whole.size());
    std::ranges::transform(whole, samples.begin(), [](float sample) { return sample / 32768; });
    return samples;
}

}  // namespace quorvex::test

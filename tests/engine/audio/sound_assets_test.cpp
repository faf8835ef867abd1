/*
 * Measures the finished sound files against common limits for peak, loudness, edges and looping.
 * The list of names comes from the scores folder, so a new score is covered as soon as it is
 * there, and its sound must exist under the same name. Samples of the two channels alternate,
 * which is why the distances in this code count both.
 */
#include <gtest/gtest.h>

#include "engine/audio/measures.h"
#include "engine/base/assets.h"

namespace quorvex::engine {
namespace {

using namespace test;

constexpr std::size_t kSamplesPerSecond = 2 * 44100;
constexpr std::size_t kTenth = kSamplesPerSecond / 10;

// Slides a window of a tenth of a second along in quarter steps, so a loud moment that straddles
// two windows is still caught whole. Sound shorter than one window gives -180.
float LoudestTenth(std::span<const float> samples) {
    float loudest = Decibels(0);
    for (std::size_t at = 0; at + kTenth <= samples.size(); at += kTenth / 4) {
        loudest = std::max(loudest, Level(samples.subspan(at, kTenth)));
    }
    return loudest;
}

/// The sharpest bend in either channel's wave. A click is a bend far sharper than those around it.
float SharpestBend(std::span<const float> samples) {
    float sharpest = 0;
    for (std::size_t at = 4; at < samples.size(); ++at) {
        // Steps of two stay within one channel. On a straight line, such as 1, 2, 3, the sum 3 - 2
        // * 2 + 1 is zero.
        sharpest = std::max(sharpest, std::abs(samples[at] - 2 * samples[at - 2] + samples[at - 4]));
    }
    return sharpest;
}

TEST(SoundAssets, AreEvenlyLoudWithHeadroomAndQuietEdges) {
    for (const auto& score : std::filesystem::directory_iterator(QUORVEX_SOURCE_DIR "/assets/sound/scores")) {
        const auto name = score.path().stem().string();
        SCOPED_TRACE(name);
        const auto samples = SamplesOf(AssetPath("sound/" + name + ".wav"));
        EXPECT_LT(Decibels(Peak(samples)), -2.9);
        EXPECT_NEAR(LoudestTenth(samples), -17, 4);
        // Music is spared the edge checks that follow, which want silence at both ends and a
        // prompt start.
        if (name.starts_with("music")) continue;
        EXPECT_LT(Decibels(Peak(std::span(samples).first(4))), -50);
        EXPECT_LT(Decibels(Peak(std::span(samples).last(64))), -60);
        EXPECT_GT(Decibels(Peak(std::span(samples).first(kTenth / 2))), -35) << "it answers late";
    }
}

TEST(SoundAssets, TheMusicLoopsWithoutASeam) {
    auto samples = SamplesOf(AssetPath("sound/music1.wav"));
    ASSERT_GE(samples.size(), 30 * kSamplesPerSecond);
    // Moves the last tenth to the front, so that the seam between end and beginning lies at
    // kTenth, inside the data.
    std::ranges::rotate(samples, samples.end() - kTenth);
    const std::span<const float> loop = samples;

    // Compares the 8 samples around the seam with the music just before it, so the limit follows
    // the material instead of being fixed.
    EXPECT_LE(SharpestBend(loop.subspan(kTenth - 4, 8)), 2 * SharpestBend(loop.first(kTenth)));
    for (std::size_t at = 0; at + 2 * kTenth <= loop.size(); at += kTenth) {
        ASSERT_GT(Level(loop.subspan(at, 2 * kTenth)), -50) << "a gap at tenth " << at / kTenth;
    }
}

}  // namespace
}  // namespace quorvex::engine

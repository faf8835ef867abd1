/*
 * Renders draw lists to an offscreen window, saves them as PNG files and compares single pixels or
 * counts of a colour. A frame starts with Begin, which clears the way for a new list, then things
 * are added, and a shot renders the list as it stands. Coordinates run from the bottom left
 * corner, and test sprites in plain colours make it visible which part landed where.
 */
#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/png.h"
#include "engine/render/sdl.h"
#include "engine/render/text_layout.h"
#include "engine/render/window.h"
#include "support/temp_dir.h"

namespace quorvex::engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::uint32_t kBlack = 0, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kYellow = 0xFFFF00,
                        kWhite = 0xFFFFFF;
const Rect kScreen{{0, 0}, {100, 100}};

/// Draws for real, on a surface of 100 by 100 pixels, and looks at the result.
class DrawingTest : public testing::Test {
protected:
    void Begin(float designScale = 1, FrameKind kind = FrameKind::Screenshot) {
        list.Begin(window.PixelSize(), designScale, kind);
    }

    /// Rows from the bottom, as 0xRRGGBB.
    std::vector<std::uint32_t> Shoot() {
        // Goes through a file, so saving and reading PNG are tested along with the drawing.
        window.SavePng(graphics, list, folder / "shot.png");
        const SdlSurface file = ReadPng(folder / "shot.png");
        std::vector<std::uint32_t> pixels;
        for (int y = file->h - 1; y >= 0; --y) {
            // Rows in the file run from the top, so the loop walks them backwards. The pitch is
            // the true length of a row in bytes, which may exceed 4 per pixel.
            const auto* rgba = static_cast<const std::uint8_t*>(file->pixels) + std::ptrdiff_t(y) * file->pitch;
            for (int x = 0; x < file->w; ++x, rgba += 4) pixels.push_back(rgba[0] << 16 | rgba[1] << 8 | rgba[2]);
        }
        return pixels;
    }

    void ExpectPixels(std::initializer_list<std::pair<glm::ivec2, std::uint32_t>> expected) {
        const auto pixels = Shoot();
        for (const auto& [at, color] : expected) {
            EXPECT_EQ(pixels.at(at.y * window.PixelSize().x + at.x), color) << "at " << at.x << ", " << at.y;
        }
    }

    void AddText(std::string_view text, const TextStyle& style, const Paint& paint = {}) {
        TextLayout layout;
        layout.Set(graphics, text, style, kScreen);
        list.AddText(layout, paint);
    }

    // The order matters: the list and the sprite refer to the graphics, which must be built before
    // them and is destroyed after them.
    test::TempDir folder;
    Graphics graphics{QUORVEX_BINARY_DIR "/tests/art"};
    Window window{{.size = {100, 100}, .offscreen = true}};
    DrawList list{graphics};
    const Sprite& quarters = graphics.FindSprite("test/quarters");
};

TEST_F(DrawingTest, SpritesLandWhereTheyAreSentAtBothResolutions) {
    for (float designScale : {0.5f, 1.f}) {
        Begin(designScale);
        list.AddSprite(quarters, kScreen, {});
        ExpectPixels({{{0, 99}, kRed}, {{99, 99}, kGreen}, {{0, 0}, kBlue}, {{99, 0}, kWhite}});

        Begin(designScale);
        list.SetClip(Rect{{0, 0}, {100, 70}});
        // Mirrors the sprite and moves it back into view, x becoming 100 - x, so green now lies on
        // the left. The clip cuts off everything from row 70 upwards.
        list.AddSprite(quarters, kScreen, {Transform::From({100, 0}, 0, {-1, 1})});
        ExpectPixels({{{0, 69}, kGreen}, {{0, 70}, kBlack}, {{99, 55}, kRed}, {{99, 45}, kBlue}});

        Begin(designScale);
        list.AddSprite(graphics.FindSprite("test/corner"), {{0, 0}, {81, 81}}, {});
        ExpectPixels({{{50, 51}, kGreen}, {{69, 70}, kGreen}, {{45, 60}, kBlack}, {{60, 75}, kBlack}});
    }
}

TEST_F(DrawingTest, WhatIsNotDrawnShowsTheBackground) {
    Begin();
    list.background = Color::Hex(kYellow);
    list.AddSprite(quarters, {{0, 0}, {50, 100}}, {});
    ExpectPixels({{{0, 99}, kRed}, {{49, 0}, kWhite}, {{50, 50}, kYellow}, {{99, 99}, kYellow}});
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndShowNoSeams) {
    const Sprite& frame = graphics.FindSprite("test/frame");
    Begin();
    list.AddSliced(frame, kScreen, {}, 1);
    ExpectPixels({{{3, 50}, kBlack}, {{4, 50}, kRed}, {{50, 95}, kRed}, {{8, 50}, kGreen}});
    // 100 less a border of 8 on either side leaves 84. An exact count would notice a single
    // blended pixel along a seam.
    EXPECT_EQ(std::ranges::count(Shoot(), kGreen), 84 * 84);

    Begin();
    list.AddSliced(frame, {{0, 0}, {100, 48}}, {}, 4);
    ExpectPixels({{{50, 5}, kBlack}, {{50, 12}, kRed}, {{50, 24}, kGreen}, {{12, 24}, kRed}});
}

TEST_F(DrawingTest, FillsGrowFromTheLeftTheBottomAndClockwise) {
    const auto fill = [&](FillMethod method, float amount) {
        // Starts a new frame for each fill, so that nothing of the one before remains visible.
        Begin();
        list.AddFilled(quarters, kScreen, {}, method, amount);
    };
    fill(FillMethod::Horizontal, 0.7f);
    ExpectPixels({{{69, 90}, kGreen}, {{70, 90}, kBlack}});
    fill(FillMethod::Vertical, 0.3f);
    ExpectPixels({{{10, 29}, kBlue}, {{10, 30}, kBlack}});
    // An eighth of a turn is 45 degrees, clockwise from the top. The point (60, 90) lies at about
    // 14 degrees and is filled, whereas (90, 60) at about 76 is not. Below, 0.625 reaches 225
    // degrees, between the points at about 194 and 256.
    fill(FillMethod::Radial, 0.125f);
    ExpectPixels({{{60, 90}, kGreen}, {{90, 60}, kBlack}, {{40, 10}, kBlack}});
    fill(FillMethod::Radial, 0.625f);
    ExpectPixels({{{90, 10}, kWhite}, {{40, 10}, kBlue}, {{10, 40}, kBlack}, {{40, 90}, kBlack}});
}

TEST_F(DrawingTest, OnlyAChangeOfPageCostsADrawCall) {
    Begin();
    for (int i = 0; i < 30; ++i) {
        // Thirty different clips, with sprites, text and additive rectangles in turn, must still
        // fit into one draw call.
        list.SetClip(kScreen.Inset(Edges::All(float(i))));
        list.AddSprite(quarters, kScreen, {});
        AddText("a", {.size = 10});
        list.AddRect(kScreen, {.color = Color::Hex(kGreen), .additive = true});
    }
    // Lies wholly outside the last clip, which is inset by 29, so its other page is not paid for.
    list.AddSprite(graphics.FindSprite("splash/yellow"), {{0, 0}, {10, 10}}, {});
    EXPECT_EQ(list.DrawCalls(), 1) << "what is clipped away costs nothing";

    list.SetClip(std::nullopt);
    list.AddSprite(graphics.FindSprite("splash/yellow"), {{0, 0}, {10, 10}}, {});
    list.AddRect({{0, 0}, {5, 5}}, {.color = Color::Hex(kBlue, 0.2f)});
    EXPECT_EQ(list.DrawCalls(), 2);
    // Green added to red gives the first yellow. At (2, 2), blue at 0.2 over yellow gives 0.8 *
    // 255 = 204 for red and green and 0.2 * 255 = 51 for blue, which is 0xCCCC33.
    ExpectPixels({{{10, 90}, kYellow}, {{8, 8}, kYellow}, {{2, 2}, 0xCCCC33}});
}

TEST_F(DrawingTest, OutlinesStayBehindEveryFill) {
    Begin();
    AddText("HH", {.size = 60});
    const auto filled = std::ranges::count(Shoot(), kWhite);
    Begin();
    AddText("HH", {.size = 60, .outlineColor = Color::Hex(kRed), .outline = 0.25f, .shadow = 0.1f});
    EXPECT_GT(filled, 1000);
    // If the second letter's outline were painted over the first letter's fill, white pixels would
    // go missing. The tolerance of 20 allows for small differences at the edges.
    EXPECT_NEAR(std::ranges::count(Shoot(), kWhite), filled, 20);
    ExpectPixels({{{25, 85}, kRed}, {{25, 89}, kBlack}, {{15, 9}, kRed}, {{15, 4}, kBlack}});
}

TEST_F(DrawingTest, TextRecoversFromAFullGlyphSheet) {
    const auto label = [&](FrameKind kind) {
        Begin(0.5f, kind);
        AddText("Quorvex", {.size = 40, .outlineColor = Color::Hex(kRed), .outline = 0.1f},
                {Transform::From({25, 25}, 0, Vec2{0.5f})});
    };
    label(FrameKind::Screenshot);
    const auto before = Shoot();

    for (int frame = 0; frame < 3; ++frame) {
        Begin(0.5f);
        // Eighty sizes of eight letters make 640 different glyph images in a frame, meant to
        // overfill the sheet.
        for (int size = 60; size < 140; ++size) AddText("ABCDEFGH", {.size = float(size)});
    }
    Shoot();
    label(FrameKind::Live);
    label(FrameKind::Screenshot);
    // The label must come back pixel for pixel, although its glyphs had to compete with the flood
    // in between.
    EXPECT_EQ(Shoot(), before);
}

TEST_F(DrawingTest, WindowsResizeLoadAheadAndLiveSideBySide) {
    Begin(0.5f);
    list.AddSprite(graphics.FindSprite("splash/yellow"), kScreen, {});
    // Presents at least once and goes on until the background loading reports that it has
    // finished.
    do window.Present(graphics, list);
    while (!window.LoadInBackground(graphics, 0.5f));
    ExpectPixels({{{50, 50}, kYellow}});

    Window other({.size = {20, 20}, .offscreen = true});
    window.Resize({160, 120});
    // Comes after the resize, because Begin takes its size from the window at that moment.
    Begin(0.5f);
    list.AddSprite(quarters, {{0, 0}, {160, 120}}, {});
    // Presenting the same list in another, smaller window must not disturb the shot taken from the
    // first.
    other.Present(graphics, list);
    ExpectPixels({{{159, 119}, kGreen}, {{0, 0}, kBlue}});
}

TEST_F(DrawingTest, ErrorsNameWhatIsMissing) {
    EXPECT_THAT([&] { graphics.FindSprite("test/absent"); }, ThrowsMessage<std::exception>(HasSubstr("test/absent")));
    EXPECT_THAT([&] { window.SavePng(graphics, list, folder / "nowhere/a.png"); },
                ThrowsMessage<std::exception>(HasSubstr("nowhere/a.png")));
}

}  // namespace
}  // namespace quorvex::engine

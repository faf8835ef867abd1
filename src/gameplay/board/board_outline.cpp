/*
 * Lights the lamps from the game clock alone, with no state stored per frame. SetMode banks the
 * distance run so far and starts a new stretch, Travelled adds what the current pace has covered
 * since, and Draw turns the result into a colour and size for each lamp. A mode with a duration
 * also schedules its own return to Regular.
 */
#include "gameplay/board/board_outline.h"

#include <cmath>

namespace quorvex::gameplay {
namespace {

struct Effect {
    /// Waves a second; below zero they run anticlockwise.
    float pace;
    /// Zero for one that stays.
    float seconds = 0;
};

constexpr float kLightEffectSeconds = 1;
/// In the order of the modes.
constexpr std::array<Effect, 7> kEffects{{{0.5f},
                                          {1},
                                          {4, kLightEffectSeconds},
                                          {-4, kLightEffectSeconds},
                                          {-2.5f, kLightEffectSeconds / 2},
                                          {2.5f},
                                          {2.5f}}};

const Effect& EffectOf(BoardOutlineEffectMode mode) {
    return kEffects.at(static_cast<std::size_t>(mode));
}

}  // namespace

void BoardOutline::SetMode(BoardOutlineEffectMode newMode) {
    if (newMode == mode) return;
    // Taken before the time and mode change, because Travelled still needs the old pace. Three
    // seconds at 0.5 from a standing start bank 1.5 waves, and the new mode runs on from there
    // without a jump.
    travelledAtChange = Travelled();
    changeTime = App().clock.GameTime();
    mode = newMode;
    // A return left over from an earlier timed mode would otherwise cut the new one short.
    turnBack.Kill();
    if (const float seconds = EffectOf(mode).seconds; seconds > 0) {
        turnBack = tween::Call(*this, seconds, [this] { SetMode(BoardOutlineEffectMode::Regular); });
    }
}

double BoardOutline::Travelled() const {
    return travelledAtChange + (App().clock.GameTime() - changeTime) * EffectOf(mode).pace;
}

void BoardOutline::Draw(DrawList& list, Rect, const Paint& paint) {
    const Colors& colors = look.colors.at(static_cast<std::size_t>(mode));
    // The sign is kept, so a backward run gives a negative phase, which the cosine takes as well.
    const auto phase = static_cast<float>(std::fmod(Travelled(), 1));
    const float step = 1 / static_cast<float>(look.lampsPerWave);
    float along = 0;
    for (const Vec2 lamp : look.lamps) {
        // With four lamps to a wave and phase 0, the crests are 1, 0.5, 0 and 0.5. Squaring them
        // for the colour turns 0.5 into 0.25, which keeps the primary colour close to the crest.
        const float crest = 0.5f + 0.5f * std::cos(Radians(360 * (along - phase)));
        const Color light = Lerp(colors.secondary, colors.primary, crest * crest);
        const auto draw = [&](const Sprite& sprite, float size, Color tone) {
            Paint lit = Colored(paint);
            lit.color = lit.color * tone;
            list.AddSprite(sprite, Rect::Around(lamp, Vec2{size}), lit);
        };
        draw(*look.halo, look.haloSize * Lerp(0.6f, 1, crest), light);
        // A filament burns whiter than the light around it.
        draw(*look.bulb, look.bulbSize * Lerp(0.5f, 1, crest), Lerp(light, Color{}, Lerp(0.35f, 0.85f, crest)));
        along += step;
    }
}

}  // namespace quorvex::gameplay

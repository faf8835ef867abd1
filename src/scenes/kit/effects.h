#pragma once

#include <string>

#include "scenes/kit/piece.h"

namespace quorvex::scenes::kit {

/// A warm light to put behind something.
Piece<Image> Glow(Node& parent, Vec2 size, float alpha = 0.6f);
/// A sunburst that turns slowly, to put behind a prize.
Piece<Image> Rays(Node& parent, float size = 800);
/// It turns for as long as it shows.
Piece<Image> Spinner(Node& parent, std::string name = "spinner");

// These three wait for Play(), unless `settings.playOnEnable` is set.

/// One shot of confetti, upwards from a point.
Piece<ParticleSystem> ConfettiBurst(Node& parent, std::string name = "confetti");
/// A few seconds of confetti that falls from the top edge of its parent.
Piece<ParticleSystem> ConfettiRain(Node& parent, std::string name = "confetti");
/// One ring of sparks that flies about `radius` from a point.
Piece<ParticleSystem> SparkleBurst(Node& parent, std::string name = "sparkles", float radius = 160);

/// Stars that come and go all over the parent, for as long as it shows.
Piece<ParticleSystem> Twinkles(Node& parent, float perSecond = 4);

}  // namespace quorvex::scenes::kit

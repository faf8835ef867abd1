#pragma once

#include <span>

#include "drive/tour/tourist.h"

namespace quorvex::drive {

/// A walk past related screens, which starts on a new phone and does not depend on any other.
struct TourLeg {
    std::string_view name;
    void (*walk)(Tourist&);
};

/// Together the legs stop at every screen and popup that a player can meet.
std::span<const TourLeg> TourLegs();

/// Walks one leg in a folder of its own under the options' data folder. Throws where the game does not lead on.
void TakeTour(const TourLeg& leg, app::GameOptions options, Tourist::Visitor visit, Tourist::Greeter greet = {},
              Tourist::Watcher watch = {});

}  // namespace quorvex::drive

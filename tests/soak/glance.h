#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace quorvex::soak {

/// The controls on the screen at one moment; stale after the next frame. Unlike the driver's report it works out only
/// what it is asked, which is what makes a million inputs affordable.
class Glance {
public:
    struct Target {
        const Control* control;
        Vec2 pixel;

        Node& GetNode() const { return control->GetNode(); }
    };

    Glance();

    /// Covered and disabled ones too.
    const std::vector<Target>& Controls() const { return controls; }
    bool CanTap(const Target& target) const;
    /// A touch there would land on a control that responds, rather than on what covers it.
    bool Reaches(Vec2 pixel) const;
    /// The control of that name that can be tapped, if any.
    std::optional<Target> Find(std::string_view name) const;

private:
    Composition composition;
    std::vector<Target> controls;
};

}  // namespace quorvex::soak

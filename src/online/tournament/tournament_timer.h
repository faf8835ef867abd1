#pragma once

#include "core/ui/elements/ui_element_base.h"

namespace quorvex::online {

/// Counts down in real time while it is open, and loads the tournament screen anew when it runs out.
class TournamentTimer final : public core::UIElementBase {
public:
    struct Setup {
        Handle<Label> timerText;
    };

    explicit TournamentTimer(Setup setup) : timerText(std::move(setup.timerText)) {}

    /// A negative time changes nothing; zero never runs out.
    void StartTimer(int secondsLeft);

private:
    void OnUpdate() override;
    void WriteText() const;

    Handle<Label> timerText;
    int seconds = 0;
    double fraction = 0;
};

}  // namespace quorvex::online

#pragma once

#include "engine/engine.h"

namespace quorvex::gameplay {

/// The clock in the corner of either kind of level. It counts only when the level's timer tells it to.
class Countdown final : public Component {
public:
    struct Setup {
        Handle<Label> timerText;
        /// From this many seconds down the clock pulses and takes the warning colour.
        int warningSignThreshold = 10;
        Color warningColor;
    };

    explicit Countdown(Setup setup) : view(std::move(setup)) {}

    /// Also brings the clock back if it had gone.
    void Reset(int seconds);
    void AddTime(int seconds);
    /// True once the time has run out.
    bool Advance(float seconds);
    void EnableDisablePanel(bool on) const;

    /// At each of the last seconds.
    Event<> warned;

private:
    void SetText(int seconds);

    Setup view;
    float timer = 0;
    /// The whole second on display.
    int lastTextUpdateTime = 0;
};

}  // namespace quorvex::gameplay

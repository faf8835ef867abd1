#pragma once

#include <string>

#include "engine/engine.h"

namespace quorvex::online {

/// Shows the season's countdown, with a hand that moves on every tick.
class LeagueClock final : public Component {
public:
    struct Setup {
        Handle<Label> timeText;
        Handle<Node> timerHand;
    };

    explicit LeagueClock(Setup setup) : parts(std::move(setup)) {}

    void OpenCloseTimerWindow(bool on) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ticks.Cancel(); }

    void UpdateText(int seconds, const std::string& text);
    void FinishCountDown() const;

    Setup parts;
    Subscription ticks;
    int currentHandAngle = 0;
};

}  // namespace quorvex::online

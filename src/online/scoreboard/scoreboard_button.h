#pragma once

#include <functional>
#include <string_view>

#include "online/scoreboard/clicking_button.h"

namespace quorvex::online {

/// The way into a tournament or a leaderboard. The first press of any of them leads through the profile editor.
class ScoreboardButton : public ClickingButton {
public:
    static constexpr std::string_view IsProfileEditOpenedBeforeKey = "isProfileEditOpenedBefore";

protected:
    explicit ScoreboardButton(std::function<void()> showScreen) : show(std::move(showScreen)) {}

private:
    void Act() override;

    std::function<void()> show;
};

}  // namespace quorvex::online

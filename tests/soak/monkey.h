#pragma once

#include <map>
#include <string>

#include "soak/glance.h"
#include "soak/handset.h"

namespace quorvex::soak {

/// Does to the device whatever a finger or the world could, with no regard for what the game is in the middle of.
class Monkey {
public:
    Monkey(Handset& device, std::uint64_t seed, bool mayEndTheGame)
        : handset(device), dice(seed), mayQuit(mayEndTheGame) {}

    /// One input, and then mostly too short a wait for the game to have come to rest.
    void Act();

    /// Decides whether to leave the buttons alone that give a level up, which is how it gets deep into one.
    void MakeUpMind() { givesUp = dice.Chance(40); }

    /// How often each kind of control was tapped.
    const std::map<std::string, int>& Taps() const { return taps; }

private:
    void TapControl();
    void TapTwice();
    void TapTwoControls();
    void TapCoveredControl();
    void TapAnywhere();
    void Hold();
    void Stutter();
    void Drag();
    void Back();
    void Type();
    void Dawdle();
    void Pause();
    void ToggleNetwork();
    void UpsetStandIns();
    void ChangeLanguage();
    void Resize();
    void Restart();

    /// A control that can be tapped, leaning to the kinds that have been tapped least; or else any spot.
    Vec2 PickControl(const Glance& glance);
    Vec2 PickSpot();
    void Tap(Vec2 pixel);
    /// A dialog is open whose answer would end what must go on.
    bool MustBackOut() const;

    Handset& handset;
    Random dice;
    bool mayQuit, givesUp = true;
    std::map<std::string, int> taps;
};

}  // namespace quorvex::soak

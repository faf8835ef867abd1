#pragma once

#include <vector>

#include "menus/popups/pop_up.h"

namespace quorvex::menus {

/// Asks for one to five stars. Every rating goes to analytics, and a good one takes the player on to the store.
class RateUsPopup final : public IPopUp {
public:
    struct Star {
        Handle<Button> button;
        Handle<Image> image;
    };

    struct Setup {
        Handle<Button> submitButton;
        /// From left to right.
        std::vector<Star> stars;
        const Sprite *starEmpty = nullptr, *starFull = nullptr;
        Handle<Button> closeButton;
    };

    explicit RateUsPopup(Setup setup) : IPopUp({.resetsTimeScale = true}), parts(std::move(setup)) {}

    static bool PlayerRatedEnough();

private:
    void OnAwake() override;
    void OnEnable() override { parts.submitButton->SetInteractable(true); }
    void OnStart() override { StartTask(PrepareReviewObject()); }
    void OnApplicationPause(bool paused) override;

    void Rate(int rating);
    void Submit();
    void SendToStore();
    Task<> PrepareReviewObject();

    Setup parts;
    int curStar = 0;
    bool IsReviewReadyToLunch = false;
};

}  // namespace quorvex::menus

#pragma once

#include <utility>

#include "engine/engine.h"

namespace quorvex::flow {

/// The first scene's component: shows the version while the services start, then hands over to the menu.
class SplashScreen final : public Component {
public:
    struct Setup {
        Handle<Label> versionText;
    };

    explicit SplashScreen(Setup setup) : versionText(std::move(setup.versionText)) {}

private:
    void OnCreate() override;
    void OnStart() override;

    Handle<Label> versionText;
};

}  // namespace quorvex::flow

#include "scenes/splash_scene.h"

#include "flow/splash_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/managers.h"

namespace quorvex::scenes {

// Only sprites of the group "splash" belong here: the first frame must not wait for the other atlas pages.
void BuildSplash(Node& root) {
    BuildManagers();
    Node& screen = kit::Layer(root, "SplashScreen", kit::order::kSplash);
    kit::Backdrop(screen, "splash/backdrop");
    kit::Picture(screen, "logo", "splash/logo").At(anchor::kCenter, {0, 120});
    screen.Add<flow::SplashScreen>({
        .versionText = kit::Text(screen, "versionText", "", kit::Quiet()).At(anchor::kBottom, {0, 90}),
    });
}

}  // namespace quorvex::scenes

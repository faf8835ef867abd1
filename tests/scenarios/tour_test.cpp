#include "drive/tour/tour.h"

#include <cstdlib>

#include "core/ui/top_banner.h"
#include "core/ui/top_layer_notch_adjust.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using core::TopLayerNotchAdjust;

constexpr float kSmallestTouchTarget = 132, kTolerance = 1;

struct Display {
    const char* name;
    glm::ivec2 size;
    int notchPixels;
    const char* locale;
};

bool Contains(const drive::UiNode& node, std::string_view part) {
    return node.path.find(part) != node.path.npos;
}

/// The screen as it would be if the banner let touches through, so that what it covers still counts as tappable.
std::vector<drive::UiNode> UiWithoutBanner(drive::Driver& game) {
    Node* banner = App().scenes.Tree().Find("BannerAd");
    if (banner) banner->Get<Canvas>()->visible = false;
    auto nodes = game.Ui();
    if (banner) banner->Get<Canvas>()->visible = true;
    return nodes;
}

void ExpectSoundLayout(drive::Driver& game) {
    const Screen& screen = game.Host().screen;
    const bool bannerShows = core::TopBanner::IsOn() && game.CanTap("bannerButton");
    const float covered = bannerShows ? TopLayerNotchAdjust::SafeDistanceFromTopAfterBannerAndNotch()
                                      : TopLayerNotchAdjust::SafeDistanceFromTopAfterNotch();
    for (const drive::UiNode& node : UiWithoutBanner(game)) {
        EXPECT_FALSE(node.overflows) << node.path << " does not fit: " << node.text;
        const Vec2 size = node.rect.Size() / screen.Scale();
        const bool isBackdrop = size.y > Screen::kDesignSize.y / 2;
        if (!node.tappable || isBackdrop) continue;
        EXPECT_GE(node.rect.min.y / screen.Scale(), covered - kTolerance) << node.path << " is covered";
        if (Contains(node, "/Key_") || Contains(node, "/Socket_")) continue;
        EXPECT_GE(std::min(size.x, size.y), kSmallestTouchTarget - kTolerance) << node.path << " is too small";
    }
}

/// With QUORVEX_TOUR_SHOTS naming a folder, every stop is saved there as a picture; QUORVEX_TOUR_LOCALE sets the
/// language of all displays.
class Tour : public testing::TestWithParam<Display> {};

TEST_P(Tour, EveryScreenFitsAndCanBeTouched) {
    const Display& display = GetParam();
    const char* shots = std::getenv("QUORVEX_TOUR_SHOTS");
    const char* locale = std::getenv("QUORVEX_TOUR_LOCALE");
    Phone phone;
    phone.options.host.screenSize = display.size;
    phone.options.host.notchPixels = display.notchPixels;
    phone.options.locale = locale ? locale : display.locale;

    for (const drive::TourLeg& leg : drive::TourLegs()) {
        int stops = 0;
        const auto visit = [&](std::string_view stop, drive::Driver& game) {
            const auto name =
                fmt::format("{}-{}-{}-{:02}-{}", display.name, phone.options.locale, leg.name, ++stops, stop);
            SCOPED_TRACE(name);
            ExpectSoundLayout(game);
            EXPECT_EQ(game.State()["faults"], 0);
            if (shots) game.Shot(std::filesystem::path(shots) / (name + ".png"));
        };
        EXPECT_NO_THROW(drive::TakeTour(leg, phone.options, visit)) << leg.name << ", after stop " << stops;
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, Tour,
                         testing::Values(Display{"Phone", {540, 960}, 0, "tr"},
                                         Display{"Notched", {540, 1200}, 40, "en"},
                                         Display{"Tablet", {768, 1024}, 0, "tr"},
                                         Display{"Desktop", {1280, 720}, 0, "en"}),
                         [](const auto& display) { return display.param.name; });

}  // namespace
}  // namespace quorvex::test

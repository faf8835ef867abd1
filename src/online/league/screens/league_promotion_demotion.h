#pragma once

#include <optional>

#include "online/league/league_panel_top_label.h"
#include "online/league/screens/league_prize_window.h"

namespace quorvex::online {

/// The overlay that shows a claimed season's outcome. It is active only while a sequence plays, and credits nothing.
class LeaguePromotionDemotion final : public Component {
public:
    struct Setup {
        /// The old tier and the new one.
        Handle<LeaguePanelTopLabel> firstShow, secondShow;
        Handle<Image> bg;
        Handle<LeaguePrizeWindow> prizeWindow;
        /// Under `secondShow`.
        std::vector<Handle<ParticleSystem>> shineEffects;
    };

    explicit LeaguePromotionDemotion(Setup setup) : parts(std::move(setup)) {}

    Task<> RegularPromotionAnimation(int firstTier, int secondTier, int rank);
    Task<> LegendaryTierPrizeAnim(int rank);
    Task<> Demotion(int firstTier, int secondTier);

    /// For developers: logs the prize that holds the most kinds.
    static void Test();

    /// In the world.
    Vec2 PrizePosition() const { return parts.prizeWindow->GetNode().WorldPosition(); }

private:
    Tween Begin() const;
    /// `direction` is -1 to slide to the left and 1 to the right.
    Task<> SlideTiers(int firstTier, int secondTier, float direction);
    Task<> Celebrate(int tier, int rank);
    Task<> End();

    Setup parts;
};

}  // namespace quorvex::online

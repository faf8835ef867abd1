/*
 * Compares a layer's top edge with the top of the safe area and lowers the layer by the excess,
 * then does the same for a banner. CorrectForNotch works from the built place and sets the resting
 * height. FollowBanner starts from that height, so on a resize it must run second; a banner change
 * or enabling the layer runs it alone.
 */
#include "core/ui/top_layer_notch_adjust.h"

#include "core/config/constants.h"
#include "core/ui/top_banner.h"

namespace quorvex::core {
namespace {

/// The height of a node's top edge in the world. Scales are left out, so that a panel may be measured as it pops in.
float UnscaledTop(const Node& node) {
    // A rect top of 50 on a node at 100, in a parent at 800 under the root, gives 950. The root's
    // own place is not added.
    float top = node.LocalRect().max.y;
    for (const Node* step = &node; step->Parent(); step = step->Parent()) {
        top += step->PlaceIn({step->Parent()->LocalRect(), {}}).toWorld.origin.y;
    }
    return top;
}

}  // namespace

float TopLayerNotchAdjust::SafeDistanceFromTopAfterNotch() {
    // A stage top of 1200 and a safe top of 1110 give 90.
    return App().screen.Stage().max.y - MaxSafeAnchorPoint().y;
}

float TopLayerNotchAdjust::SafeDistanceFromTopAfterBanner() {
    // The same whether or not a banner is showing; FollowBanner checks that itself.
    return static_cast<float>(Constants::BANNER_OFFSET());
}

float TopLayerNotchAdjust::SafeDistanceFromTopAfterBannerAndNotch() {
    return SafeDistanceFromTopAfterBanner() + SafeDistanceFromTopAfterNotch();
}

void TopLayerNotchAdjust::DebugConsole() {
    const auto logPair = [](std::string_view what, Vec2 pair) { LogError("{}: {}, {}", what, pair.x, pair.y); };
    logPair("Screen size", App().screen.PixelSize());
    logPair("MinSafeAnchorPoint", MinSafeAnchorPoint());
    logPair("MaxSafeAnchorPoint", MaxSafeAnchorPoint());
    LogError("HasNotch: {}", HasNotch());
    LogError("SafeDistanceFromTopAfterNotch: {}", SafeDistanceFromTopAfterNotch());
    LogError("SafeDistanceFromTopAfterBanner: {}", SafeDistanceFromTopAfterBanner());
    LogError("SafeDistanceFromTopAfterBannerAndNotch: {}", SafeDistanceFromTopAfterBannerAndNotch());
}

void TopLayerNotchAdjust::OnCreate() {
    builtY = GetNode().position.y;
    builtHeight = GetNode().size.y;
    CorrectForNotch();
    TopBanner::Changed().Subscribe(*this, &TopLayerNotchAdjust::FollowBanner);
    App().screen.resized.Subscribe(*this, [this] {
        CorrectForNotch();
        FollowBanner();
    });
}

void TopLayerNotchAdjust::CorrectForNotch() {
    Node& layer = GetNode();
    // Back to the built place first, or each resize would lower the layer again.
    layer.position.y = restingY = builtY;
    if (settings.adjustMode == AdjustMode::SizeShrink) return;
    if (settings.adjustMode == AdjustMode::SizeExpand) layer.size.y = builtHeight;

    // A top at 1200, with a safe top of 1110 and an offset of 10, is 100 too high. Zero or less
    // needs no move.
    differenceAfterNotch = UnscaledTop(layer) - (MaxSafeAnchorPoint().y - settings.notchOffset);
    if (*differenceAfterNotch <= 0) return;
    if (settings.adjustMode == AdjustMode::Position) {
        layer.position.y = restingY = builtY - *differenceAfterNotch;
    } else if (HasNotch()) {
        layer.size.y += SafeDistanceFromTopAfterNotch();
        layer.position.y -= *differenceAfterNotch;
    }
}

// Measured from the resting place, so that being told twice of the same banner changes nothing.
void TopLayerNotchAdjust::FollowBanner() {
    if (!settings.considerBanner) return;
    Node& layer = GetNode();
    layer.position.y = restingY;
    if (!TopBanner::IsOn()) return;
    differenceAfterNotchAndBanner = UnscaledTop(layer) - (MaxSafeAnchorPoint().y - SafeDistanceFromTopAfterBanner());
    // A resting top that is already below the banner gives a negative difference, which must not
    // raise the layer.
    layer.position.y -= std::max(*differenceAfterNotchAndBanner, 0.f);
}

}  // namespace quorvex::core

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace quorvex::platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

std::string_view NameOf(AdFormat format);

/// A place for ads of one format, which a network knows by its id.
struct AdUnit {
    AdFormat format = AdFormat::Banner;
    std::string id;

    auto operator<=>(const AdUnit&) const = default;
};

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct BannerLayout {
    BannerPosition position = BannerPosition::TopCenter;
    engine::Color background = engine::Color::Clear();
    /// The name under which the network's reports file it.
    std::string placement;
};

/// Something that has happened to a unit's ad.
struct AdReport {
    enum class Kind {
        Loaded,
        LoadFailed,
        CreativeReviewed,
        Displayed,
        DisplayFailed,
        Impression,
        Paid,
        Clicked,
        Rewarded,
        Closed
    };

    Kind kind = Kind::Loaded;
    AdUnit unit;
    /// Who supplied the ad.
    std::string source;
    /// Why it failed.
    std::string error;
    /// What was paid, in which currency; or what the player earned, of which type.
    double amount = 0;
    std::string currency;
};

/// What every ad network offers. Calls come from the main thread, and none is answered before it returns.
class AdNetwork {
public:
    using Listener = std::function<void(const AdReport&)>;

    virtual ~AdNetwork() = default;

    virtual std::string Name() const = 0;
    virtual void Start(std::function<void()> onStarted) = 0;
    /// Hears of every unit, for the rest of the run.
    virtual void AddListener(Listener listener) = 0;

    /// A banner stays hidden until it is shown. Creating one that exists changes nothing.
    virtual void CreateBanner(const AdUnit& unit, const BannerLayout& layout) = 0;
    virtual void HideBanner(const AdUnit& unit) = 0;

    /// Ends in Loaded or LoadFailed.
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    /// Showing a full-screen ad uses it up, and ends in Closed or DisplayFailed.
    virtual void Show(const AdUnit& unit) = 0;
    /// Drops the unit's ad, and any load under way.
    virtual void Destroy(const AdUnit& unit) = 0;
};

/// A bidder's offer for a unit, or its reason for making none.
struct AdBid {
    std::optional<std::string> response;
    std::string error;
};

/// The first network, which auctions each ad among others. It answers on the main thread.
class MediationNetwork : public virtual AdNetwork {
public:
    struct Options {
        bool hasUserConsent = false, doNotSell = false, creativeDebugger = true;
    };

    /// Before Start.
    virtual void Configure(const Options& options) = 0;
    /// Enters a bid into the unit's next auction.
    virtual void SetBid(const AdUnit& unit, const AdBid& bid) = 0;
    virtual void ShowDebugger() = 0;
};

/// The second network, which also has the app-open ads. It answers on any thread, and may report a reward just after
/// the ad has closed.
class FallbackNetwork : public virtual AdNetwork {
public:
    struct Options {
        bool pauseAppDuringAds = false;
        std::optional<bool> childDirected;
    };

    /// Before Start.
    virtual void Configure(const Options& options) = 0;
};

}  // namespace quorvex::platform

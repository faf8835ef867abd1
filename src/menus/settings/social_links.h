#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"

namespace quorvex::menus {

enum class SocialMediaType { Facebook, Instagram, Twitter, Tictoc, Share };

/// The settings panel's buttons that lead out of the game. Each pays a few gems, once, when the player comes back.
class SocialLinks final : public Component {
public:
    struct Channel {
        Handle<Button> button;
        Handle<Node> bonusIcon;
    };

    static constexpr int kBonusGems = 25;

    /// In the order of SocialMediaType.
    using Channels = std::array<Channel, 5>;

    explicit SocialLinks(Channels buttons) : channels(std::move(buttons)) {}

    void ShowUnpaidBonuses() const;

    void OpenFacebook() { Visit(SocialMediaType::Facebook); }
    void OpenInstagram() { Visit(SocialMediaType::Instagram); }
    void OpenTwitter() { Visit(SocialMediaType::Twitter); }
    void OpenTictoc() { Visit(SocialMediaType::Tictoc); }
    void Share();

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    void MarkClick(SocialMediaType type);
    void Visit(SocialMediaType type);
    Task<> FallBackToWeb(std::string webPage);
    void PayBonus(std::size_t channel) const;

    Channels channels;
    std::array<bool, std::tuple_size_v<Channels>> clicked{};
    /// Another app has been in front since the last click.
    bool leftApp = false;
};

}  // namespace quorvex::menus

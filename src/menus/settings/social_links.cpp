/*
 * Opens the game's social pages and the share sheet, and pays for each once. A click marks its
 * channel and clears `leftApp`; the pause callback sets that flag again and, when the game
 * resumes, turns a mark into a bonus. Visit tries the network's app first and relies on the same
 * flag to tell whether the web page is needed instead. The stored claim keys keep a bonus from
 * being paid twice.
 */
#include "menus/settings/social_links.h"

#include "core/config/firebase_remote_config_values.h"
#include "core/localization/localization_manager.h"
#include "core/player/encrypted_save_load_manager.h"
#include "flow/feedback/audio_manager.h"
#include "level_ui/hud/currency_animator.h"
#include "platform/outbound/link_opener.h"
#include "platform/outbound/share_sheet.h"
#include "services/analytics/firebase_events_logger.h"

namespace quorvex::menus {
namespace {

using Urls = core::SocialMediaUrls;

// The two addresses are pointers to members, read from the remote configuration at each click.
// They are null for Share, which must therefore not go through Visit.
struct Network {
    std::string_view name, claimedKey;
    std::string Urls::*intent = nullptr, Urls::*webPage = nullptr;
};

// Indexed by SocialMediaType, so the order has to match the enum, the channels and the actions in
// OnCreate.
constexpr std::array<Network, 5> kNetworks{{
    {"Facebook", "facebookClaimed", &Urls::facebook_intent, &Urls::facebook_web_url},
    {"Instagram", "instagramClaimed", &Urls::instagram_intent, &Urls::instagram_web_url},
    {"Twitter", "twitterClaimed", &Urls::twitter_intent, &Urls::twitter_web_url},
    {"Tictoc", "tictocClaimed", &Urls::tiktok_intent, &Urls::tiktok_web_url},
    {"Share", "shareClaimed"},
}};

constexpr core::PerLanguage<std::string_view> kShareText{"Check this game out! \n ", "Bu oyunu denemelisin! \n "};
/// How long a network's own app gets to come to the front.
constexpr float kAppLaunchSeconds = 1;

// The key's presence is what counts, not the value stored under it.
bool IsPaid(std::size_t channel) {
    return App().preferences.HasKey(kNetworks.at(channel).claimedKey);
}

}  // namespace

void SocialLinks::ShowUnpaidBonuses() const {
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        channels[channel].bonusIcon->SetActive(!IsPaid(channel));
    }
}

void SocialLinks::Share() {
    MarkClick(SocialMediaType::Share);
    const std::string invitation(kShareText[core::LocalizationManager::CurrentLanguage()]);
    Service<platform::ShareSheet>().Share("QUORVEX",
                                          invitation + core::FirebaseRemoteConfigValues::SocialMediaUrls().smart_url);
}

void SocialLinks::OnCreate() {
    constexpr std::array kActions{&SocialLinks::OpenFacebook, &SocialLinks::OpenInstagram, &SocialLinks::OpenTwitter,
                                  &SocialLinks::OpenTictoc, &SocialLinks::Share};
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        channels[channel].button->onClick.Subscribe(*this, kActions[channel]);
    }
}

// Called both on leaving and on coming back. After a click on Instagram, leaving only sets the
// flag; coming back finds mark 1, clears it and pays channel 1.
void SocialLinks::OnApplicationPause(bool paused) {
    leftApp = true;
    const auto mark = std::ranges::find(clicked, true);
    if (paused || mark == clicked.end()) return;
    *mark = false;
    PayBonus(mark - clicked.begin());
}

void SocialLinks::MarkClick(SocialMediaType type) {
    const auto channel = static_cast<std::size_t>(type);
    flow::AudioManager::PlaySettingsButtonSound();
    clicked[channel] = true;
    // Cleared before the link is opened, so that only a pause after this click can set it.
    leftApp = false;
    services::FirebaseEventsLogger::LogSocialMediaClickedFirebaseEvent(kNetworks[channel].name);
}

void SocialLinks::Visit(SocialMediaType type) {
    const Network& network = kNetworks[static_cast<std::size_t>(type)];
    const Urls urls = core::FirebaseRemoteConfigValues::SocialMediaUrls();
    MarkClick(type);
    Service<platform::LinkOpener>().Open(urls.*network.intent);
    StartRoutine(FallBackToWeb(urls.*network.webPage));
}

// Takes the address by value, because the wait outlasts the locals of Visit.
Task<> SocialLinks::FallBackToWeb(std::string webPage) {
    co_await WaitForSeconds(kAppLaunchSeconds);
    // No pause within the second means that no app came to the front.
    if (!leftApp) Service<platform::LinkOpener>().Open(std::move(webPage));
}

void SocialLinks::PayBonus(std::size_t channel) const {
    // A channel that has been paid is still marked by later clicks, so the check belongs here.
    if (IsPaid(channel)) return;
    Node& badge = *channels[channel].bonusIcon;
    level_ui::CurrencyAnimator::AnimateGem(kBonusGems, kBonusGems, badge.WorldPosition());
    // The mark has to be set before the save below for both to be stored together.
    App().preferences.SetInt(kNetworks[channel].claimedKey, 1);
    core::EncryptedSaveLoadManager::SavePlayerData();  // In the same commit as the mark.
    badge.SetActive(false);
}

}  // namespace quorvex::menus

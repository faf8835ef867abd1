/*
 * Reads one entry of the streak ladder from JSON and pays out its first-time reward. Gems take two
 * steps: GrantPrizes adds them to the record, and ShowPrizes later flies as many as its caller
 * says were added. The other rewards need no second step, so ShowPrizes returns at once for them.
 */
#include "menus/streak/streak_point.h"

#include <algorithm>

#include "core/localization/localization_manager.h"
#include "core/player/player_record.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/hud.h"

namespace quorvex::menus {
namespace {

using BoosterType = core::Booster::BoosterType;

// The order must match FirstTimeRewardType, because ReadNamed casts a name's index to the enum and
// ToString looks the name up by the enum's value: "Hint" stands at index 3, which is
// FirstTimeRewardType::Hint.
constexpr std::array<std::string_view, 7> kRewardNames = {"None", "Gem",       "UnlimitedLife", "Hint",
                                                          "Time", "FreeGuess", "Avatar"};
constexpr int kFlyingGems = 10;

template <typename Enum>
void ReadNamed(const platform::OrderedJson& json, const char* member, const auto& names, Enum& field) {
    if (!json.contains(member)) return;
    const auto name = json.at(member).get<std::string>();
    const auto found = std::ranges::find(names, name);
    // An unknown name stops the load here; without the check, the index one past the last name
    // would be cast to a value outside the enum.
    if (found == names.end()) throw std::runtime_error(fmt::format("\"{}\" is no {}", name, member));
    field = static_cast<Enum>(found - names.begin());
}

}  // namespace

StreakPoint StreakPoint::FromJson(const platform::OrderedJson& json) {
    StreakPoint point;
    platform::ReadJsonMember(json, "streakPoint", point.streakPoint);
    ReadNamed(json, "firstTimeRewardType", kRewardNames, point.firstTimeRewardType);
    platform::ReadJsonMember(json, "rewardAmount", point.rewardAmount);
    platform::ReadJsonMember(json, "firstTimeRewardDescriptionText", point.firstTimeRewardDescriptionText);
    platform::ReadJsonMember(json, "turkishDescriptionText", point.turkishDescriptionText);
    platform::ReadJsonMember(json, "moneyMultiplier", point.moneyMultiplier);
    ReadNamed(json, "avatarColor", kAvatarFrameColorNames, point.avatarColor);
    return point;
}

const std::string& StreakPoint::RewardCaption() const {
    const bool turkish = core::LocalizationManager::CurrentLanguage() == core::TarvelLocalizationLanguages::Turkish;
    return turkish && !turkishDescriptionText.empty() ? turkishDescriptionText : firstTimeRewardDescriptionText;
}

bool StreakPoint::HasFirstTimeReward() const {
    using enum FirstTimeRewardType;
    // An avatar counts as nothing to win, in step with GrantPrizes, which adds nothing for it.
    return firstTimeRewardType != None && firstTimeRewardType != Avatar;
}

void StreakPoint::GrantPrizes() const {
    LogInfo("===> StreakPoint prizes are: \n{}", ToString());
    const int amount = static_cast<int>(rewardAmount);
    auto& boosters = core::PlayerData::OwnedBoosters();
    switch (firstTimeRewardType) {
        using enum FirstTimeRewardType;
        case Gem: core::AddToRecord(core::PlayerRecord().Gem, amount); break;
        case UnlimitedLife: level_ui::Hud::GiveUnlimitedLife(amount); break;
        case Hint: boosters.at(BoosterType::Hint).AddBooster(1); break;
        case Time: boosters.at(BoosterType::Time).AddBooster(1); break;
        case FreeGuess: boosters.at(BoosterType::FreeGuess).AddBooster(1); break;
        case Avatar:  // Every portrait is free to choose.
        case None: break;
    }
}

void StreakPoint::ShowPrizes(int grants) const {
    if (firstTimeRewardType != FirstTimeRewardType::Gem) return;
    // The fraction is cut off before the multiplication, as in GrantPrizes, so that the gems flown
    // equal those added: a rewardAmount of 25.5 with 2 grants gives 2 * 25 = 50, not 51.
    const int amount = grants * static_cast<int>(rewardAmount);
    level_ui::CurrencyAnimator::ShowGrantedGem(amount, amount / kFlyingGems, App().screen.Stage().Center());
}

std::string StreakPoint::ToString() const {
    return fmt::format(
        "quorvex::menus::StreakPoint\n"
        "streakPoint : {}\n"
        "firstTimeRewardType : {}\n"
        "rewardAmount : {}\n"
        "firstTimeRewardDescriptionText : {}\n"
        "moneyMultiplier : {}\n"
        "avatarColor : {}\n",
        streakPoint, kRewardNames.at(static_cast<std::size_t>(firstTimeRewardType)), rewardAmount,
        firstTimeRewardDescriptionText, moneyMultiplier, NameOf(avatarColor));
}

}  // namespace quorvex::menus

/*
 * Looks up portraits, frames and colours by number, and turns avatars into text and back. The
 * pictures come from one Gallery, the chosen portrait from the preferences, and the frame and its
 * colour from the streak. SetAvatarURL saves a new portrait and then raises the update event, on
 * which listeners read the current values again.
 */
#include "menus/avatar/avatar_system_manager.h"

#include <algorithm>

#include "core/extensions/text_parsing.h"
#include "core/player/player_identity_data.h"
#include "menus/streak/streak_system_controller.h"
#include "platform/json_text.h"

namespace quorvex::menus {
namespace {

struct Gallery {
    Gallery() {
        const auto table = platform::ParseJson(ReadAsset("data/avatars.json"));
        for (const auto& name : table.at("avatarSprites"))
            avatarSprites.push_back(&FindSprite(name.get<std::string>()));
        // Goes through the names in the order of the enum, so that a colour's number is also its
        // index in both vectors. A name that is absent from the table makes at() throw.
        for (const std::string_view color : kAvatarFrameColorNames) {
            const auto& frame = table.at("frames").at(color);
            frameSprites.push_back(&FindSprite(frame.at("sprite").get<std::string>()));
            frameColors.push_back(Color::Hex(std::stoul(frame.at("color").get<std::string>(), nullptr, 16)));
        }
    }

    std::vector<const Sprite*> avatarSprites, frameSprites;
    std::vector<Color> frameColors;
};

struct Events {
    Event<> avatarUpdated;
};

template <typename T>
T AtOrFirst(const std::vector<T>& items, int index) {
    // With six frames, both -1 and 6 give item 0. An empty list still throws.
    return items.at(index >= 0 && index < std::ssize(items) ? index : 0);
}

/// Reads the number up to the next underscore, and moves past both.
int TakeNumber(std::string_view& text) {
    // From "4_2_2" the first call returns 4 and leaves "2_2"; the last finds no underscore, takes
    // the rest and leaves an empty text.
    const std::size_t end = text.find('_');
    std::string_view part = core::TrimBlanks(text.substr(0, end));
    text = end == std::string_view::npos ? "" : text.substr(end + 1);
    // "+4" is read as 4, but "+-4" keeps its plus, as without it the text would pass for -4.
    if (part.starts_with('+') && !part.starts_with("+-")) part.remove_prefix(1);
    return core::ParseNumber<int>(part);
}

}  // namespace

const std::vector<const Sprite*>& AvatarSystemManager::AvatarSprites() {
    return Slot<Gallery>().avatarSprites;
}

const Sprite* AvatarSystemManager::GetAvatarSpriteByIdx(int index) {
    return AtOrFirst(AvatarSprites(), index);
}

const Sprite* AvatarSystemManager::GetFrameSpriteByType(AvatarFrameColorType type) {
    return AtOrFirst(Slot<Gallery>().frameSprites, static_cast<int>(type));
}

Color AvatarSystemManager::GetColorFromType(AvatarFrameColorType type) {
    return AtOrFirst(Slot<Gallery>().frameColors, static_cast<int>(type));
}

AvatarFrameColorType AvatarSystemManager::GetRandomColorType() {
    return static_cast<AvatarFrameColorType>(App().dice.Range(0, static_cast<int>(kAvatarFrameColorNames.size())));
}

AvatarFrameColorType AvatarSystemManager::CurrentColorType() {
    return StreakSystemController::CurrentStreakPoint().avatarColor;
}

Event<>& AvatarSystemManager::OnAvatarUpdateEvent() {
    return Slot<Events>().avatarUpdated;
}

std::string AvatarSystemManager::GenerateAvatarData(int avatarIndex, int frameColorIndex, int frameIndex) {
    return fmt::format("{0}_{1}_{2}", avatarIndex, frameColorIndex, frameIndex);
}

std::string AvatarSystemManager::GenerateRandomAvatarDataURL() {
    const int avatar = App().dice.Range(0, static_cast<int>(AvatarSprites().size()));
    const int color = static_cast<int>(GetRandomColorType());
    // Frame and colour share one number, as they do for the local player.
    return GenerateAvatarData(avatar, color, color);
}

AvatarSystemManager::AvatarData AvatarSystemManager::ParseAvatarDataFromURL(std::string_view text) {
    if (text.empty()) {
        LogError("ParseAvatarData error: _avatarData empty");
        return {};
    }
    // Two underscores make three parts. More are accepted, and "4_2_2_9" reads as 4, 2 and 2.
    if (const auto parts = std::ranges::count(text, '_') + 1; parts < 3) {
        LogError("ParseAvatarData error: splittedStrings count: {0}", parts);
        return {};
    }
    try {
        // Braces guarantee evaluation from left to right, which matters because each call shortens
        // the text for the next.
        return {true, TakeNumber(text), TakeNumber(text), TakeNumber(text)};
    } catch (const std::invalid_argument& error) {
        LogError("ParseAvatarData error: {}", error.what());
        throw;
    }
}

std::string AvatarSystemManager::AvatarURL() {
    if (!IsInstanceAlive()) return "0_0_0";
    return GenerateAvatarData(CurrentAvatarIndex(), CurrentColorIndex(), CurrentFrameIndex());
}

void AvatarSystemManager::SetAvatarURL(std::string_view text) {
    const AvatarData data = ParseAvatarDataFromURL(text);
    // An unchanged portrait is neither saved nor announced, and the colour and frame in the text
    // are ignored.
    if (!data.valid || data.avatarIndex == CurrentAvatarIndex()) return;
    // Saved before the event, since listeners read the index back from the preferences.
    App().preferences.SetInt(CURRENT_AVATAR_SAVE_DATA_KEY, data.avatarIndex);
    OnAvatarUpdateEvent().Raise();
}

void AvatarSystemManager::OnInstanceCreate() {
    // Reads the values whenever it is called, so the identity data does not hold on to those of
    // the moment of registration.
    core::PlayerIdentityData::SetAvatarSource([] {
        return core::PlayerIdentityData::Avatar{CurrentAvatarIndex(), CurrentColorIndex(), CurrentFrameIndex(),
                                                AvatarURL()};
    });
}

}  // namespace quorvex::menus

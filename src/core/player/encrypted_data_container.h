#pragma once

#include <set>
#include <string>

#include "core/player/currency.h"

namespace quorvex::core {

/// The player's record. Changing it saves nothing: it is written as a whole, by SavePlayerData.
class EncryptedDataContainer {
public:
    using Currency = core::Currency;
    using Flags = std::set<std::string, std::less<>>;

    EncryptedDataContainer() = default;
    EncryptedDataContainer(int money, int gems, int lives) : Money(money), Gem(gems), Life(lives) {}

    /// An entitlement raises its event when it is gained, and is lost silently.
    bool AdsRemoved() const { return adsRemoved; }
    void SetAdsRemoved(bool value);
    bool IsVIP() const { return isVIP; }
    void SetIsVIP(bool value);
    bool IsPlayPass() const { return isPlayPass; }
    void SetIsPlayPass(bool value);

    int CurrentStreakPointIdx() const { return currentStreakPoint; }
    void SetCurrentStreakPointIdx(int point);

    /// The number parts of the ids.
    std::set<int>& PlayedMainLevelIDs() { return playedMainLevelIDs; }
    std::set<int>& PlayedBonusLevelIDs() { return playedBonusLevelIDs; }
    /// Forgets the played levels, and saves.
    void ResetPlayerLevelData();

    /// A flag that is present is on.
    Flags& EncryptedFlags() { return encryptedFlags; }

    Currency Money, Gem, Life;

    Event<bool> OnAdsRemovedChanged;
    Event<> OnIsVIPChanged, OnIsPlayPassChanged;
    /// The old and the new point.
    Event<int, int> OnCurrentStreakPointChangedEvent;

    friend void to_json(platform::OrderedJson& json, const EncryptedDataContainer& record);
    friend void from_json(const platform::OrderedJson& json, EncryptedDataContainer& record);

private:
    /// Calls `visit` with the stored name and the field of each stored member, in the stored order.
    static void ForEachStored(auto& record, auto visit);

    bool adsRemoved = false, isVIP = false, isPlayPass = false;
    std::set<int> playedMainLevelIDs, playedBonusLevelIDs;
    int currentStreakPoint = 1;
    Flags encryptedFlags;
};

}  // namespace quorvex::core

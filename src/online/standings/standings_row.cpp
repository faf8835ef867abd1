/*
 * Draws one entry, choosing its look by rank first and ownership second, and hides images that
 * have no sprite. For a shared name size, a table shows each entry, asks NameSizeNeeded, and
 * passes the smallest to ShareNameSize before the next Show.
 */
#include "online/standings/standings_row.h"

namespace quorvex::online {
namespace {

void ShowOrHide(Image& image, const Sprite* sprite) {
    image.sprite = sprite;
    image.SetActive(sprite != nullptr);
}

}  // namespace

void StandingsRow::Show(const Entry& entry) {
    // Rank 1 gives place 0. Rank 0 or below wraps to a huge unsigned value, so it fails the podium
    // test just as rank 4 does.
    const auto place = static_cast<std::size_t>(entry.rank) - 1;
    const bool onPodium = place < parts.podiumLooks.size();
    const Look& look = onPodium ? parts.podiumLooks[place] : entry.own ? parts.ownLook : parts.plainLook;
    parts.rowBGImage->sprite = look.background;
    parts.scorePill->color = look.pillColor;
    lookNameStyle = look.nameStyle;
    parts.playerName->style = look.nameStyle;
    // Minimum and size are made equal, which leaves no range for fitting this name by itself.
    if (sharedNameSize) parts.playerName->style.size = parts.playerName->style.minSize = *sharedNameSize;
    parts.rowFrameImage->SetActive(entry.own);
    ShowOrHide(*parts.medal, onPodium ? parts.medals[place] : nullptr);

    parts.playerRank->SetText(entry.rankText);
    parts.playerName->SetText(entry.name);
    parts.playerScore->SetText(entry.scoreText);
    ShowOrHide(*parts.portrait, entry.portrait);
    ShowGift(entry.gift);
}

float StandingsRow::NameSizeNeeded() {
    Label& name = *parts.playerName;
    // Measures with the look's own style, since a shared size in the current one would hide what
    // the name needs. The shown style is put back afterwards.
    const TextStyle shown = std::exchange(name.style, lookNameStyle);
    const float size = name.Layout().FontSize();
    name.style = shown;
    return size;
}

void StandingsRow::ShowGift(const Sprite* gift) const {
    parts.rewardButtonImage->sprite = gift;
    parts.rewardInfoButton->SetActive(gift != nullptr);
    // Set back to 0 without a gift, as a reused row may have shown one before.
    parts.playerInfoPanel->Stretch({.right = gift ? parts.rewardWidth : 0});
}

}  // namespace quorvex::online

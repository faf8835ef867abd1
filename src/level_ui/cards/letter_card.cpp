/*
 * Fills the card from a letter check: a hit shows its own sprite and colour with the number of
 * matched sockets, a miss the others and no count.
 */
#include "level_ui/cards/letter_card.h"

namespace quorvex::level_ui {

void LetterCard::SetTexts(const gameplay::CheckResult& result) const {
    const std::size_t count = result.boardMatchedSockets.size();
    const bool hit = count > 0;
    letterPanel->sprite = hit ? correctLettterSprite : wrongLetterSprite;
    letterText->SetText(core::ToString(result.letter));
    letterCountText->SetText(hit ? std::to_string(count) : "");
    letterText->color = letterCountText->color = hit ? hitColor : missColor;
}

}  // namespace quorvex::level_ui

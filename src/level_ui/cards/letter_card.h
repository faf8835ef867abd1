#pragma once

#include "gameplay/board/check_result.h"

namespace quorvex::level_ui {

/// A card with a letter that was named and the number of cells that it opened.
struct LetterCard {
    Handle<Image> letterPanel;
    Handle<Label> letterText, letterCountText;
    const Sprite *correctLettterSprite = nullptr, *wrongLetterSprite = nullptr;
    Color hitColor, missColor;

    Node& GetNode() const { return letterPanel->GetNode(); }
    void SetTexts(const gameplay::CheckResult& result) const;
};

}  // namespace quorvex::level_ui

#pragma once

#include "engine/engine.h"

namespace quorvex::gameplay {

class LetterSocket2;

/// Takes the taps on one cell, for as long as the cell keeps it enabled. It shares the cell's node.
class BoardSocketSelecter final : public Control {
public:
    /// Shared by all cells.
    static Event<LetterSocket2&>& LetterSelectedEvent();

private:
    void OnTap(Vec2 world) override;
};

}  // namespace quorvex::gameplay

#pragma once

#include "core/localization/letter_obj.h"
#include "engine/engine.h"
#include "menus/popups/pop_up_respond.h"

namespace quorvex::flow {
class BonusLevelAttributes;
}

namespace quorvex::gameplay {

class BonusLevelLocalData;

/// The hub through which the pieces of a bonus level talk. The controller listens last, so every piece has entered a
/// phase before the controller can move on from it.
struct BonusLevelEvents {
    /// The answer to the retry offer that follows a failure. Its copies share it.
    using BonusLevelPopResponds = Promise<menus::PopUpRespond>;

    Event<const flow::BonusLevelAttributes&, BonusLevelLocalData&> BonusLevelInitEvent;
    Event<core::LetterObj, core::KeyboardMode, core::ButtonType> KeyboardButtonPressedEvent;
    Event<> ChooseVowelModeEvent, GuessModeEvent;
    /// Every cell holds a letter. Carries whether all of them are right.
    Event<bool> GuessCheckResult;
    Event<> WinEvent;
    Event<BonusLevelPopResponds> FailEvent;
    /// Carries whether the player liked the level.
    Event<bool> PlayerLikeReactionEvent;
};

}  // namespace quorvex::gameplay

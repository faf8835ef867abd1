/*
 * Listens to the level's events and sets the strip, keyboard, messages and display panels for each
 * step of a turn. StartRound opens a turn; a spin lowers the area and a money slot raises it again
 * for a consonant, while a guess or a vowel goes straight to the keyboard. Results and a timeout
 * put the controls away. The bus holds what must outlast one handler: the turn step, the vowel
 * still owed and the kinds of letter that are used up.
 */
#include "level_ui/bottom/bottom_level_ui.h"

#include "core/localization/localization_manager.h"
#include "level_ui/bottom/vowel_offer.h"
#include "level_ui/cards/bot_display_panel.h"
#include "level_ui/cards/player_display_panel.h"
#include "level_ui/keyboard/my_keyboard_controller_main.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::level_ui {
namespace {

using core::KeyboardMode;
using gameplay::TurnStep;
using Key = core::LocalizationContents;
using Texts = core::LocalizationManager;

constexpr std::chrono::milliseconds kTimeUpPause{1000};

// The case of both comes first, since a single test would otherwise answer for it and report only
// half. With neither flag set the text is empty rather than absent, so the top message still pops
// in.
std::string ExhaustedLettersMessage(const gameplay::MainLevelBus& bus) {
    if (bus.NoMoreConsonants && bus.NoMoreVowels) return "No more consonants or vowels.";
    if (bus.NoMoreConsonants) return Texts::Text(Key::NO_MORE_CONS);
    return bus.NoMoreVowels ? Texts::Text(Key::NO_MORE_VOWELS) : "";
}

}  // namespace

void BottomLevelUI::OnCreate() {
    Bus().BottomUIRecttransform = area.rectTransform;
    auto& events = Events();
    events.MainLevelInitEvent.Subscribe(*this, [this] { area.bottomButtonPanel->ExtendPanel(true); });
    events.SpinButtonPressedEvent.Subscribe(*this, &BottomLevelUI::StartSpin);
    events.GuessButtonPressedEvent.Subscribe(*this, &BottomLevelUI::AskForGuess);
    events.BuyVowelButtonPressed.Subscribe(*this, &BottomLevelUI::SellVowel);
    events.PlayerSlotWheelDisplayResultEvent.Subscribe(*this, [this](const gameplay::SlotWheelUnit& slot) {
        if (slot.IsMoney()) EnablePanel(false);
    });
    events.PlayerSlotWheelResultActionEvent.Subscribe(*this, &BottomLevelUI::AskForConsonant);
    events.KeyboardButtonPressedEvent.Subscribe(*this, &BottomLevelUI::TakeKey);
    events.DisplayConsonantCheckResult.Subscribe(*this, &BottomLevelUI::ShowConsonantResult);
    events.DisplayVowelCheckResult.Subscribe(*this, &BottomLevelUI::ShowVowelResult);
    events.GuessCheckResult.Subscribe(*this, &BottomLevelUI::ShowGuessResult);
    events.NextRoundEvent.Subscribe(*this, &BottomLevelUI::StartRound);
    events.TimeIsUpEvent.Subscribe(*this, [this](bool passToNext) { StartTask(PauseForTimeUp(passToNext)); });
    // The card that ends the level lies in this area, which is down during a spin.
    events.WinEvent.Subscribe(*this, [this] { EnablePanel(true); });
    events.FailEvent.Subscribe(*this, [this] { EnablePanel(true); });
}

// Clears what the last turn left before the area comes up. The strip rises only for the player; an
// opponent's turn keeps it down and shows the line about skipping.
void BottomLevelUI::StartRound(const gameplay::Contestant& contestant) {
    area.botDisplayPanel->NextRoundEvent();
    area.playerDisplayPanel->EnablePlayerDisplayPanel(false);
    area.myKeyboardController->EnableKeyboard(false);
    area.bottomButtonPanel->ActivateBottomDescriptionButton(false);
    EnablePanel(true);
    area.bottomButtonPanel->ExtendPanel(contestant.IsPlayer());
    if (contestant.IsPlayer()) {
        // An empty action removes the tap handler of an earlier turn.
        area.bottomButtonPanel->SetBottomDescriptionButtonListener({}, false);
        area.botDisplayPanel->EnableBotDisplayPanel(false);
        area.bottomDisplayPanel->SetMiddleDisplayMessageText({});
        SetBottomDisplayBasedOnCurrentOpenedLetters();
    } else {
        area.bottomButtonPanel->SetBottomDescriptionText(Texts::Text(Key::TAP_TO_SKIP));
        area.bottomDisplayPanel->ShowMiddleDisplayMessage(std::nullopt);
    }
}

// A spin leads to a consonant, so it is ruled out once the consonants are gone, as the vowel
// button is once the vowels are.
void BottomLevelUI::SetBottomDisplayBasedOnCurrentOpenedLetters() const {
    SpinButtonsBar::ButtonStates required;
    if (Bus().NoMoreVowels) required.vowel = false;
    if (Bus().NoMoreConsonants) required.spin = false;
    area.spinButtonsBar->SetRequiredButtonStates(required);
    area.bottomDisplayPanel->ShowTopDisplayMessage(ExhaustedLettersMessage(Bus()));
}

void BottomLevelUI::StartSpin() {
    EnablePanel(false);
    area.bottomButtonPanel->ExtendPanel(false);
}

void BottomLevelUI::AskForConsonant(const gameplay::SlotWheelUnit& slot) {
    if (!Level().IsPlayersTurn() || !slot.IsMoney()) return;
    EnablePanel(true);
    // StartSpin retracted the strip and the booster bar with it, so the boosters are brought back
    // here on their own.
    area.bottomButtonPanel->EnableBoosterBar(true);
    area.bottomButtonPanel->SetBottomDescriptionText({});
    std::string instruction = Texts::Text(Key::CHOOSE_A_LETTER_TEXT, slot.m_money);
    if (Bus().SecondChanceBoosterUsed) instruction += '\n' + Texts::Text(Key::BOOSTER_TIMER_DESCRIPTION);
    ShowKeys(KeyboardMode::ConsonantInput, instruction);
}

// The green button is not handled here: BottomButtonPanel pops it in from its own subscription to
// the same event.
void BottomLevelUI::AskForGuess() const {
    area.bottomButtonPanel->ExtendPanel(false);
    ShowKeys(KeyboardMode::TextInput, {});
}

// A vowel already owed is settled without a new offer, and a buyer with enough money goes straight
// to the keyboard. One who is short gets the popup, and the turn waits for its answer.
void BottomLevelUI::SellVowel(const gameplay::Contestant& buyer) {
    if (Bus().vowelOwed) return SettleVowelOffer(true);
    // A buyer with 100 who needs 250 and has bought one vowel is 150 short, and the gem price is
    // 30 + 10 * 1 = 40.
    const auto offer = VowelOffer::For(buyer);
    if (!offer) return AskForVowel(Texts::Text(Key::BUY_VOWEL_INSTRUCTION, buyer.BUY_VOWEL_COST()));
    const auto& popup = menus::PopUpGroup::ShowNotEnoughToBuyVowelPopup();
    // The offer is the player's move, so one that nobody shows must count as declined.
    if (!popup.HasListeners()) return SettleVowelOffer(false);
    const auto settle = [this](menus::PopUpRespond answer) { SettleVowelOffer(answer == menus::PopUpRespond::Yes); };
    popup.Raise(Texts::Text(Key::BUY_VOWEL_POP_DESC, offer->moneyMissing), offer->gemCost, WhileAlive(*this, settle));
}

// An answer counts only while the offer is open. Both outcomes leave the VowelOffer step, so a
// repeated answer, or one that comes after the step has changed, does nothing.
void BottomLevelUI::SettleVowelOffer(bool accepted) const {
    if (Bus().step != TurnStep::VowelOffer) return;
    if (!accepted) {
        Bus().step = TurnStep::ChooseAction;
        return;
    }
    // The vowelOwed flag is what lets a later SellVowel skip the popup.
    Bus().BuyingVowelWithGem = Bus().vowelOwed = true;
    AskForVowel(Texts::Text(Key::BOUGHT_VOWEL_INFO));
}

void BottomLevelUI::AskForVowel(std::string_view instruction) const {
    // TakeKey ignores keys during ChooseAction, so the step has to change for the chosen vowel to
    // put the controls away.
    Bus().step = TurnStep::ChooseVowel;
    area.bottomButtonPanel->ExtendPanel(false);
    area.bottomButtonPanel->SetBottomDescriptionText(Texts::Text(Key::CHOOSE_VOWEL));
    ShowKeys(KeyboardMode::VowelInput, instruction);
    Bus().EnableDisableBoosterButton(core::Booster::BoosterType::Hint, false);
}

// Empties both captions but leaves their nodes popped in or out as they were; the instruction goes
// to the keyboard controller instead.
void BottomLevelUI::ShowKeys(KeyboardMode mode, std::string_view instruction) const {
    area.bottomDisplayPanel->SetTopDisplayMessageText({});
    area.bottomDisplayPanel->SetMiddleDisplayMessageText({});
    area.myKeyboardController->EnableKeyboard(true);
    area.myKeyboardController->SetKeyboardMode(mode, instruction);
}

// A guess takes many keys, so text input leaves the keyboard up; ShowGuessResult, a timeout or a
// new round lowers it.
void BottomLevelUI::TakeKey(core::LetterObj /*key*/, KeyboardMode mode, core::ButtonType /*type*/) const {
    // The board may have heard the key first and begun the player's next move, whose boosters must stay.
    if (mode == KeyboardMode::TextInput || Bus().step == TurnStep::ChooseAction) return;
    PutControlsAway();
}

void BottomLevelUI::ShowConsonantResult(const gameplay::ConsonantCheckResult& result) const {
    area.playerDisplayPanel->ShowPlayerLetterCheckResults(result);
    PutControlsAway();
    area.bottomButtonPanel->SetBottomDescriptionWithResult(result);
}

// A vowel paid with money shows its price, so a cost of 250 reads -250. A correct one from the
// hammer that cost nothing and scored shows its result. In other cases the line keeps its text.
void BottomLevelUI::ShowVowelResult(const gameplay::VowelCheckResult& result) const {
    area.playerDisplayPanel->ShowPlayerLetterCheckResults(result);
    PutControlsAway();
    if (!result.boughtWithGem && !result.hammerBoosterUsed && result.cost > 0) {
        area.bottomButtonPanel->SetBottomDescriptionText(fmt::format("-{}", result.cost));
    } else if (result.hammerBoosterUsed && result.correct && result.singleScore >= 1 && result.cost <= 0) {
        area.bottomButtonPanel->SetBottomDescriptionWithResult(result);
    }
}

void BottomLevelUI::ShowGuessResult(const gameplay::GuessCheckResult& result) const {
    // Only the player's wrong guess is shown here; a right one returns with the controls
    // untouched.
    if (!Level().IsPlayersTurn() || result.correct) return;
    area.playerDisplayPanel->EnablePlayerDisplayPanel(true);
    PutControlsAway();
    area.bottomButtonPanel->SetBottomDescriptionText(Texts::Text(Key::INCORRECT_GUESS));
}

Task<> BottomLevelUI::PauseForTimeUp(bool passToNext) {
    // Unanswered, and so unpaid: its answer comes too late to give the turn that has passed a vowel.
    menus::PopUpGroup::CloseTurnPopups();
    PutControlsAway();
    area.bottomButtonPanel->SetBottomDescriptionText({});
    area.bottomDisplayPanel->ShowMiddleDisplayMessage(Texts::Text(Key::TIME_UP));
    co_await Delay(kTimeUpPause);
    area.bottomDisplayPanel->ShowMiddleDisplayMessage(std::nullopt);
    // Without passing on, the current contestant starts again, and the event leads back to
    // StartRound.
    passToNext ? Events().NextPlayerEvent.Raise() : Events().NextRoundEvent.Raise(Level().CurrentContestant());
}

// Retracting the strip hides both bars too, since they follow it by default.
void BottomLevelUI::PutControlsAway() const {
    area.bottomButtonPanel->ExtendPanel(false);
    area.myKeyboardController->EnableKeyboard(false);
}

}  // namespace quorvex::level_ui

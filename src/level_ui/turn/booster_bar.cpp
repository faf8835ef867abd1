/*
 * Runs the booster buttons of a main level. On creation it hooks up each button, gives each owned
 * booster an effect that leads to Arm, and lends the bus a way to switch a single button. A press
 * is checked against the turn, then either uses the booster or opens the offer. Which boosters are
 * armed is read from the bus and not kept here, and each new round sets the buttons from it again.
 */
#include "level_ui/turn/booster_bar.h"

#include "core/player/player_data.h"
#include "flow/content/level_attributes.h"
#include "flow/feedback/audio_manager.h"
#include "gameplay/level/main_level_booster_effects.h"
#include "menus/popups/pop_up_group.h"

namespace quorvex::level_ui {
namespace {

using core::Booster;

Booster& Owned(Booster::BoosterType type) {
    return core::PlayerData::OwnedBoosters().at(type);
}

// The read in TimeToShowHint and the write in IncreaseTutorialCount must share this key; another
// format would start the stored counts afresh.
std::string TutorialKey(Booster::BoosterType type) {
    return fmt::format("tutorial_{0}", core::NameOf(type));
}

}  // namespace

BoosterBar::BoosterBar(Setup setup)
    : bar(std::move(setup)), slider(*bar.rectTransform, bar.hidingDrop, {.seconds = 0.25f, .showEase = Ease::InBack}) {}

bool BoosterBar::TimeToShowHint(BoosterType type) {
    // The limit is itself the number of explanations: if it were 3, counts of 0, 1 and 2 would
    // still show one, and 3 would not.
    return App().preferences.GetInt(TutorialKey(type)) < core::Constants::BOOSTER_TUTORIAL_RIGHT;
}

void BoosterBar::IncreaseTutorialCount(BoosterType type) {
    const std::string key = TutorialKey(type);
    App().preferences.SetInt(key, App().preferences.GetInt(key) + 1);
}

void BoosterBar::OnCreate() {
    for (const BoosterType type : Booster::kTypes) {
        CardOf(type).Button().onClick.Subscribe(*this, [this, type] { OnBoosterButtonClick(type); });
        Owned(type).effect = [this, type] { Arm(type); };
        Owned(type).OnAmountChanged.Subscribe(*this, &BoosterBar::UpdateAmounts);
    }
    Bus().EnableDisableBoosterButton = std::bind_front(&BoosterBar::EnableDisableBoosterButton, this);
    Events().NextRoundEvent.Subscribe(*this, &BoosterBar::StartRound);
    Events().PlayerSlotWheelResultActionEvent.Subscribe(*this, &BoosterBar::EndSpin);
    UpdateAmounts();
}

// The effects capture this bar but are stored with the player's boosters, so they are taken back
// here; one that was called later would reach a bar that is gone.
void BoosterBar::OnDestroy() {
    for (const BoosterType type : Booster::kTypes) Owned(type).effect = nullptr;
}

void BoosterBar::EnablePanel(bool up) {
    UpdateAmounts();
    slider.Show(up);
}

void BoosterBar::UpdateAmounts() {
    // Each refresh ends the wait for a purchase, whether it comes from a changed amount or from
    // the panel being moved.
    forceNotToOpenBoosterPopup = false;
    for (const BoosterType type : Booster::kTypes) CardOf(type).ShowAmount(Owned(type).ownedCount);
}

void BoosterBar::OnBoosterButtonClick(BoosterType type) {
    // The free guess works on the spin, so it is taken only while the player still chooses a move;
    // for the others the bus decides.
    const bool inTime =
        type == BoosterType::FreeGuess ? Bus().step == gameplay::TurnStep::ChooseAction : Bus().AcceptsBoosters();
    if (!inTime || IsArmed(type)) return;
    flow::AudioManager::PlayBoosterSound();
    // Until the bought boosters arrive the count is still 0, and a second press would open the
    // offer again. It makes its sound and ends here.
    if (forceNotToOpenBoosterPopup) return;
    Booster& booster = Owned(type);
    if (booster.ownedCount < 1) return OfferForSale(booster);
    booster.Use(Attributes().LevelID());
}

// The refresh that clears the flag can come before the answer does. The count is then 1 or more
// and the flag stays off; without that check it would be set with nothing on its way to clear it.
void BoosterBar::OfferForSale(Booster& booster) {
    const auto awaitDelivery = [this, &booster](menus::PopUpRespond answer) {
        // Boosters that arrive ahead of the answer leave nothing to wait for.
        forceNotToOpenBoosterPopup = answer == menus::PopUpRespond::Yes && booster.ownedCount < 1;
    };
    const Vec2 card = CardOf(booster.boosterType).GetNode().WorldPosition();
    // The callback captures this bar, and the pop-up may be answered after the bar has gone, hence
    // the wrapper.
    menus::PopUpGroup::ShowBoosterPopUp().Raise(booster, card, WhileAlive(*this, awaitDelivery));
}

void BoosterBar::Arm(BoosterType type) {
    using namespace gameplay::MainLevelBoosterEffects;
    BoosterCard& card = CardOf(type);
    const auto highlight = [this, type] { HighlightButton(type, true); };
    // Each case names the controls that stay usable over the tutorial: the hint its own card, the
    // free guess its card and the spin button, the second chance none. The highlight is handed on,
    // not called, so its moment is left to the effect.
    switch (type) {
        case BoosterType::Hint:
            Bus().ShowBoosterTutorial(type, true, {card.GetNode()});
            return HammerBoosterEffect(Events(), Bus(), highlight);
        case BoosterType::Time:
            Bus().ShowBoosterTutorial(type, true, {});
            return SecondChanceBoosterEffect(Events(), Bus(), highlight);
        case BoosterType::FreeGuess:
            Bus().ShowBoosterTutorial(type, true, {card.GetNode(), bar.spinButton});
            return LuckySpinBoosterEffect(Events(), Bus(), highlight);
    }
}

void BoosterBar::StartRound(const gameplay::Contestant& contestant) {
    // The order matters. Highlights come first, because the enabling below passes over highlighted
    // cards; the lucky spin is retired after it, or it would be enabled again.
    for (const BoosterType type : Booster::kTypes) HighlightButton(type, IsArmed(type));
    EnableDisableBoosterButtons(true);
    if (Bus().NoMoreConsonants) RetireLuckySpin();
    if (contestant.IsPlayer()) MoveBesideKeyboard(false);
}

void BoosterBar::EnableDisableBoosterButtons(bool on) const {
    for (const BoosterType type : Booster::kTypes) {
        if (!CardOf(type).IsHighlighted()) EnableDisableBoosterButton(type, on);
    }
}

// The lucky spin is retired after any result, but only money moves the bar beside the keyboard.
// StartRound brings it back when the player's next round begins.
void BoosterBar::EndSpin(const gameplay::SlotWheelUnit& slot) {
    RetireLuckySpin();
    if (slot.IsMoney()) MoveBesideKeyboard(true);
}

void BoosterBar::RetireLuckySpin() const {
    HighlightButton(BoosterType::FreeGuess, false);
    EnableDisableBoosterButton(BoosterType::FreeGuess, false);
}

// Only the hammer and the second chance have a place beside the keyboard; the lucky spin is hidden
// together with the tray.
void BoosterBar::MoveBesideKeyboard(bool beside) const {
    bar.tray->SetActive(!beside);
    bar.luckySpinButton->SetActive(!beside);
    bar.hammerButton->MoveBesideKeyboard(beside);
    bar.secondChButton->MoveBesideKeyboard(beside);
}

// Whatever is neither Hint nor Time is taken for the lucky spin, here and in IsArmed, so a further
// type needs a branch in both.
BoosterCard& BoosterBar::CardOf(BoosterType type) const {
    if (type == BoosterType::Hint) return *bar.hammerButton;
    return type == BoosterType::Time ? *bar.secondChButton : *bar.luckySpinButton;
}

bool BoosterBar::IsArmed(BoosterType type) {
    if (type == BoosterType::Hint) return Bus().HammerBoosterUsed;
    return type == BoosterType::Time ? Bus().SecondChanceBoosterUsed : Bus().LuckySpinBoosterUsed;
}

}  // namespace quorvex::level_ui

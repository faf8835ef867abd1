/*
 * Turns the steps of an opponent's move into cards and descriptions. The public calls choose a
 * card and a text and meet in ShowCard, which brings the panel in, pushes the earlier cards aside
 * and grows the new one at x 0. The queue decides the places in the row, so a card must be active
 * just as long as it is queued; NextRoundEvent ends both together.
 */
#include "level_ui/cards/bot_display_panel.h"

#include "core/localization/localization_manager.h"
#include "flow/feedback/audio_manager.h"
#include "gameplay/level/tween_accelerate_manager.h"

namespace quorvex::level_ui {
namespace {

using core::LocalizationContents;
using flow::AudioManager;
using gameplay::TweenAccelerateManager;
using Texts = core::LocalizationManager;

constexpr float kMoveSeconds = 0.25f, kShrink = 0.75f;

std::string Describe(const gameplay::SlotWheelUnit& slot) {
    if (slot.IsMoney()) return std::to_string(slot.m_money);
    const bool bankrupt = slot.type == gameplay::SlotWheelUnitType::BANKRUPT;
    return Texts::Text(bankrupt ? LocalizationContents::BANKRUPT : LocalizationContents::SKIP_TURN) + "!";
}

std::string Describe(const gameplay::CheckResult& result) {
    const std::size_t count = result.boardMatchedSockets.size();
    if (count == 0) return Texts::Text(LocalizationContents::RESULT_TEXT, result.letter);
    // The English text takes the verb as its first argument: two matches of E pass "are", 2 and E,
    // one match passes "is". Other languages get only the count and the letter.
    if (Texts::CurrentLanguage() == core::TarvelLocalizationLanguages::English) {
        return Texts::Text(LocalizationContents::BOT_LETTER_RESULT, count == 1 ? "is" : "are", count, result.letter);
    }
    return Texts::Text(LocalizationContents::BOT_LETTER_RESULT, count, result.letter);
}

}  // namespace

BotDisplayPanel::BotDisplayPanel(Setup parts)
    : panel(std::move(parts)), slider(*panel.rectTransform, panel.hidingDrop, {.seconds = kMoveSeconds}) {}

void BotDisplayPanel::NextRoundEvent() {
    for (const auto& card : objsInTheBotDisplayPanelQueue) {
        // A tween left running would go on moving a card that may be shown again next round.
        KillTweens(*card);
        card->SetActive(false);
    }
    objsInTheBotDisplayPanelQueue.clear();
    SetBotActionDescriptionText({});
}

void BotDisplayPanel::EnableBotSpinWheel() {
    ShowCard(*panel.botSpinWheel, Texts::Text(LocalizationContents::BOT_MOVE_SPIN));
}

void BotDisplayPanel::ShowBotSlotWheelResult(const gameplay::SlotWheelUnit& slot) {
    panel.slotPicture.Show(slot);
    ShowCard(*panel.botSpinWheelResultPanel, Describe(slot));
}

void BotDisplayPanel::ShowBotLetterCheckResults(const gameplay::CheckResult& result) {
    panel.letterCard.SetTexts(result);
    ShowCard(panel.letterCard.GetNode(), Describe(result));
}

void BotDisplayPanel::EnableBotBuyingVowel() {
    ShowCard(*panel.boyBuyingVowelPanel, Texts::Text(LocalizationContents::BOT_BOUGHT_VOWEL));
}

void BotDisplayPanel::EnableBotMakingGuess() {
    ShowCard(*panel.botMakingGuess, Texts::Text(LocalizationContents::BOT_SOLVING));
}

void BotDisplayPanel::EnableBotPassed() {
    ShowCard(*panel.botPassed, Texts::Text(LocalizationContents::BOT_PASSED));
}

// Shares its card with EnableBotPassed, so if that card is already in the row only the text
// changes.
void BotDisplayPanel::EnableBotGuessedIncorrect() {
    ShowCard(*panel.botPassed, Texts::Text(LocalizationContents::BOT_INCORRECT));
}

void BotDisplayPanel::ShowCard(Node& card, std::string_view description) {
    SetBotActionDescriptionText(description);
    slider.Show(true);
    // A card already in the row keeps its place; queuing it twice would give it two.
    if (card.IsActive()) return;

    if (&card == &*panel.botSpinWheel) {
        AudioManager::PlaySwipeSound();
    } else {
        AudioManager::PlayRandomSwipeSound();
    }
    // Called before the new card joins the queue, so that only the earlier ones move.
    SlideStateObjs();
    objsInTheBotDisplayPanelQueue.emplace_back(card);
    // The card may still have the place and scale of its last slide, so both are reset before it
    // shows.
    card.position.x = 0;
    card.scale = Vec2{0};
    card.SetActive(true);
    TweenAccelerateManager::RegisterTween(tween::Scale(card, 1, kMoveSeconds).SetEase(Ease::OutBack));
}

// A card's place follows from its age, so that the row stays even when a step comes in the middle of a slide.
void BotDisplayPanel::SlideStateObjs() const {
    // Runs from the newest card to the oldest. With a distance of 200, the newest goes to x -200
    // at scale 0.75 and the one before it to -400 at 0.5625.
    float x = 0, scale = 1;
    for (auto card = objsInTheBotDisplayPanelQueue.rbegin(); card != objsInTheBotDisplayPanelQueue.rend(); ++card) {
        x -= panel.stdBotMoveDistance;
        scale *= kShrink;
        KillTweens(**card);
        TweenAccelerateManager::RegisterTween(tween::MoveX(**card, x, kMoveSeconds).SetEase(Ease::Linear));
        TweenAccelerateManager::RegisterTween(tween::Scale(**card, scale, kMoveSeconds).SetEase(Ease::Linear));
    }
}

}  // namespace quorvex::level_ui

/*
 * Explains a booster on an overlay that dims the level around the controls in use. Requests come
 * through a function on the bus: each one takes the old overlay down, and one that asks for an
 * explanation puts up a new one if the booster's count allows it. While it is up, the card and the
 * faders follow the board each frame, and the level's end removes it.
 */
#include "level_ui/tutorial/booster_tutorial_ui.h"

#include "core/localization/localize_me.h"
#include "core/ui/pop_in_out.h"
#include "level_ui/turn/booster_bar.h"

namespace quorvex::level_ui {
namespace {

constexpr float kDimmed = 0.75f;
constexpr float kFadeSeconds = 0.5f, kReachSeconds = 0.1f, kPopSeconds = 0.35f;

// The alpha goes to 0 before the image is activated, or the fader would flash at the darkness it
// had last time.
void Dim(Image& fader) {
    KillTweens(fader);
    fader.color.a = 0;
    fader.SetActive(true);
    tween::Fade(fader, kDimmed, kFadeSeconds);
}

}  // namespace

void BoosterTutorialUI::OnCreate() {
    Bus().ShowBoosterTutorial = [this](BoosterType type, bool on, const std::vector<Handle<Node>>& controls) {
        // Whatever follows, the last booster's overlay is out of date, and might cover what the next one needs.
        Hide();
        if (on && BoosterBar::TimeToShowHint(type)) Show(type, controls);
    };
    Events().WinEvent.Subscribe(*this, &BoosterTutorialUI::Hide);
    Events().FailEvent.Subscribe(*this, &BoosterTutorialUI::Hide);
}

void BoosterTutorialUI::OnLateUpdate() {
    // Nothing needs to follow the board while the overlay is down.
    if (!parts.canvas->IsActiveAndEnabled()) return;
    const Vec2 boardTop = Bus().BoardTopPointReference->WorldPosition();
    parts.card->SetWorldPosition(boardTop);
    // Covers the stretch from the board's top to the stage's. With the stage ending at 1000 and
    // the board at 700, a reach of 0.5 gives 150, and the full reach 300.
    parts.topFader->GetNode().size.y = reach * (App().screen.Stage().max.y - boardTop.y);
    parts.botFader->GetNode().size.y = reach * Bus().BottomUIRecttransform->size.y;
}

void BoosterTutorialUI::Show(BoosterType type, const std::vector<Handle<Node>>& controls) {
    // Counted here, past the caller's check, so only explanations that are really shown use up the
    // limit.
    BoosterBar::IncreaseTutorialCount(type);
    parts.canvas->SetActive(true);
    // The entries stay in the list as long as the overlay is up; Hide lets go of them by clearing
    // it.
    for (const auto& control : controls) lifted.emplace_back(*control, *parts.canvas);
    // The faders grow from no height in 0.1 seconds, well within the 0.5 seconds that their
    // darkening takes.
    reach = 0;
    tween::Field(*this, reach, 1, kReachSeconds);

    using enum core::LocalizationContents;
    // The hint dims above and below and leaves the board between clear. The second chance dims
    // only above, and raises no timer event. The free guess dims the whole page, which is why its
    // controls must be lifted.
    switch (type) {
        case BoosterType::Hint:
            Events().PauseTimerEvent.Raise(false);
            Dim(*parts.topFader);
            Dim(*parts.botFader);
            return Explain(parts.crush, BOOSTER_HINT_TITLE, BOOSTER_HINT_DESCRIPTION);
        case BoosterType::Time:
            Dim(*parts.topFader);
            return Explain(parts.secondChance, BOOSTER_TIMER_TITLE, BOOSTER_TIMER_DESCRIPTION);
        case BoosterType::FreeGuess:
            Events().PauseTimerEvent.Raise(false);
            Dim(*parts.allPageFader);
            return Explain(parts.luckySpin, BOOSTER_FREEGUESS_TITLE, BOOSTER_FREEGUESS_DESCRIPTION);
    }
}

void BoosterTutorialUI::Hide() {
    lifted.clear();
    parts.canvas->SetActive(false);
    // All three are switched off, since nothing records which of them the last booster used.
    for (const auto& fader : {parts.topFader, parts.botFader, parts.allPageFader}) fader->SetActive(false);
}

void BoosterTutorialUI::Explain(const Sprite* icon, core::LocalizationContents title,
                                core::LocalizationContents description) const {
    parts.boosterIcon->sprite = icon;
    core::LocalizeMe::Show(*parts.boosterTitle, title);
    core::LocalizeMe::Show(*parts.boosterDescription, description);
    core::PopIn(*parts.card, kPopSeconds);
}

}  // namespace quorvex::level_ui

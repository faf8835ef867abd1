#include "scenes/tutorial/pointing_hand.h"

#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

/// The finger stops short of the spot, so that the button's label stays readable.
Node& Hand(Node& parent, int dimmingOrder) {
    constexpr Vec2 kFingertip{0.38f, 0.98f}, kNear{20, -26}, kFar{46, -58};
    Node& hand = parent.AddChild("hand");
    // A pool of shade under the lifted button tells one key from its neighbours when the screen is not dimmed.
    const auto shade = kit::Layer(hand, "", dimmingOrder);
    for (const float size : {640.f, 480.f}) kit::Picture(shade, "", "ui/glow").Sized(Vec2{size}).Colored(kit::kIndigo);
    const auto picture = kit::Picture(hand, "", "ui/hand").Pivoted(kFingertip).At(anchor::kCenter, kFar).Turned(40);
    tween::Move(picture, kNear, 0.45f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    hand.SetActive(false);
    return hand;
}

level_ui::TutorialHand& BuildTutorialHand(Node& parent, int sortingOrder) {
    const auto canvas = kit::Layer(parent, "TutorialHand", sortingOrder);
    const auto fader = kit::Veil(canvas, "fader").Faded(0);
    // The lifted button lies between the two.
    Node& front = kit::Layer(canvas, "", sortingOrder + 2);

    Node& speaker = front.AddChild().At(anchor::kCenter, {0, 236});
    kit::Glow(speaker, Vec2{520}).At(anchor::kCenter, {0, -130});
    kit::Avatar(speaker, "", 290).node.At(anchor::kCenter, {0, -130});
    const kit::Plate bubble = kit::SpeechBubble(speaker, "tutorialText", "", {940, 210});
    bubble.node.At(anchor::kCenter, {0, 135});
    bubble.label->style.size = 54;
    speaker.SetActive(false);

    return canvas.GetNode().Add<level_ui::TutorialHand>({
        .canvas = canvas,
        .fader = fader,
        .hand = Hand(front, sortingOrder),
        .handLength = 240,
        .instruction = speaker,
        .tutorialText = bubble.label,
        .skipButton =
            kit::Button(front, "skipButton", LocalizationContents::SKIP, kit::Violet, kit::kSmallButtonSize).Hidden(),
    });
}

}  // namespace

Template<level_ui::TutorialHand> TutorialHandTemplate(int sortingOrder) {
    return [sortingOrder](Node& parent) -> auto& { return BuildTutorialHand(parent, sortingOrder); };
}

}  // namespace quorvex::scenes

#include "scenes/tutorial/pointing_hand.h"

#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

constexpr float kBeatSeconds = 0.45f;

/// Beats under the lifted button, and so tells one key from its neighbours when the screen is not dimmed.
Node& Ring(Node& hand, int dimmingOrder) {
    Node& ring = hand.AddChild().Sized(Vec2{212});
    ring.Add<Canvas>(dimmingOrder);
    kit::Icon(ring, "", "ui/circle", 204).Colored(kit::kNight).Faded(0.75f);
    kit::Icon(ring, "", "ui/ring", ring.size.x).Colored(kit::kGem);
    tween::Scale(ring, 0.88f, kBeatSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    return ring;
}

/// The finger stops short of the spot, so that the button's label stays readable.
Node& Hand(Node& parent) {
    constexpr Vec2 kFingertip{0.38f, 0.98f}, kNear{20, -26}, kFar{46, -58};
    Node& hand = parent.AddChild("hand");
    const auto picture = kit::Picture(hand, "", "ui/hand").Pivoted(kFingertip).At(anchor::kCenter, kFar).Turned(40);
    tween::Move(picture, kNear, kBeatSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    hand.SetActive(false);
    return hand;
}

level_ui::TutorialHand& BuildTutorialHand(Node& parent, int sortingOrder) {
    const auto canvas = kit::Layer(parent, "TutorialHand", sortingOrder);
    const auto fader = kit::Veil(canvas, "fader").Faded(0);
    fader->tint.a = 0.68f;  // The board has to stay legible behind it.
    // The lifted button lies between the two.
    Node& front = kit::Layer(canvas, "", sortingOrder + 2);

    // Between the skip button and the board.
    constexpr Vec2 kHostPlace{-388, 0};
    Node& speaker = front.AddChild().At(anchor::kCenter, {0, 384});
    kit::Glow(speaker, Vec2{480}).At(anchor::kCenter, kHostPlace);
    kit::Avatar(speaker, "", 300).node.At(anchor::kCenter, kHostPlace);
    const kit::Plate bubble = kit::SpeechBubble(speaker, "tutorialText", "", {744, 250});
    bubble.node.At(anchor::kCenter, {132, 0});
    bubble.node.Find("tail")->At(anchor::kLeft, {11, 0}).rotation = -90;
    bubble.label->style.size = 52;
    speaker.SetActive(false);

    Node& hand = Hand(front);
    return canvas.GetNode().Add<level_ui::TutorialHand>({
        .canvas = canvas,
        .fader = fader,
        .hand = hand,
        .ring = Ring(hand, sortingOrder),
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

#include "scenes/sandbox/sandbox_screens.h"

#include "core/back_press/back_pressable_object.h"
#include "core/config/constants.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/placeholder_ad.h"
#include "scenes/sandbox/sandbox_words.h"
#include "services/ads/fake_banner.h"

namespace quorvex::scenes {
namespace {

using platform::AdFormat;
using platform::SandboxAd;

constexpr Color kAdGround = Color::Hex(0x17122B), kAdFace = Color::Hex(0x262040), kAdRim = Color::Hex(0x3A3358);
constexpr Color kAdInk = Color::Hex(0x8F87B3);
// The face is inset by this much on every side, which leaves the rim visible as a border.
constexpr float kRimWidth = 3;

// The canvas with its `order` is added before `build` runs, so the contents are made under a node
// that already has its place among the overlays.
Node& AddOverlay(std::string name, int order, const std::function<void(Node&)>& build) {
    return App().scenes.Persistent().Instantiate(std::move(name), [&](Node& overlay) {
        overlay.Stretch().Add<Canvas>(order);
        build(overlay);
    });
}

kit::Style AdCaption() {
    kit::Style style = kit::Quiet(kit::kSmallestText).Colored(kAdInk);
    style.letterSpacing = 0.2f;
    return style;
}

platform::SandboxWords Advertisement() {
    return {"ADVERTISEMENT", "REKLAM"};
}

/// For the banner, which is the one stand-in that stays up while the player changes the language.
kit::Piece<Label> FollowingText(Node& parent, std::string name, platform::SandboxWords words, const kit::Style& style) {
    // `words` is read here before the next statement moves it into the handler, so the two must
    // keep this order.
    auto label = kit::Text(parent, std::move(name), InGameLanguage(words), style);
    core::LocalizationManager::OnLanguageChangedEvent().Subscribe(
        label.GetNode(), [label, words = std::move(words)] { label->SetText(InGameLanguage(words)); });
    return label;
}

// Each caption decides whether its button exists: an empty one leaves the button out. The dialog's
// strings are resolved to the current language once, while building, so an open dialog keeps its
// language.
void BuildDialog(Node& screen, const platform::SandboxDialog& dialog,
                 const platform::SandboxPresenter::Answer& onAnswer) {
    kit::Veil(screen);
    Node& window = kit::Window(screen, "", InGameLanguage(dialog.title), kit::Violet);
    kit::Paragraph(window, InGameLanguage(dialog.text))->style.rich = false;
    kit::Text(window, "standIn", InGameLanguage({"STAND-IN", "DENEME"}), AdCaption().Colored(kit::Grey.bottom));
    Node& row = kit::ButtonRow(window, 160);
    window.SetActive(true);

    // Ties an event to a final answer. The handler keeps its own copy of `onAnswer`, since the
    // caller's goes out of scope long before the player presses anything.
    const auto answerOn = [&](Event<>& event, bool confirmed) {
        event.Subscribe(screen, [&screen, onAnswer, confirmed] {
            // Both buttons and the back key can end the dialog, and the first to do so deactivates
            // the screen, so later events give no second answer.
            if (!screen.IsActive()) return;
            screen.SetActive(false);
            screen.Destroy();
            // The answer comes last, so a callback that opens another dialog finds this one
            // already inactive.
            onAnswer(confirmed);
        });
    };
    const Vec2 buttonSize{kit::kButtonSize.x, row.size.y};
    auto& backKey = screen.Add<core::BackPressableObject>();
    // The back key means the same as the close button. Without a close caption it gets no handler
    // here, and the player has to use the confirm button.
    if (const auto caption = InGameLanguage(dialog.closeCaption); !caption.empty()) {
        answerOn(kit::Button(row, "closeButton", caption, kit::Violet, buttonSize)->onClick, false);
        answerOn(backKey.onBack, false);
    }
    if (const auto caption = InGameLanguage(dialog.confirmCaption); !caption.empty()) {
        answerOn(kit::Button(row, "confirmButton", caption, kit::Green, buttonSize)->onClick, true);
    }
}

// Fills a strip along the top edge, as high as the game's banner offset. The clickable part is the
// inset rim with its face, not the whole strip.
void BuildBanner(Node& overlay, const SandboxAd& ad) {
    const auto height = static_cast<float>(core::Constants::BANNER_OFFSET());
    Node& strip = overlay.AddChild("FakeBanner").Pivoted(anchor::kTop).At(anchor::kTop).Sized({0, height});
    strip.StretchAcross().Add<services::FakeBanner>();
    // The ground reaches up behind the cut-out.
    kit::Fill(strip, "ground", kAdGround).Stretch({.top = -Screen::kDesignSize.y})->blocksTouches = true;
    const auto rim = kit::Picture(strip, "bannerButton", "ui/rounded_small").Colored(kAdRim).Stretch({60, 18, 60, 18});
    kit::Picture(rim, "face", "ui/rounded_small").Colored(kAdFace).Stretch(Edges::All(kRimWidth));
    FollowingText(rim, "caption", Advertisement(), AdCaption()).At(anchor::kCenter, {0, 22});
    FollowingText(rim, "network", {"stand-in from " + ad.network, ad.network + " denemesi"},
                  kit::Quiet(kit::kSmallestText).Colored(kAdInk))
        .At(anchor::kCenter, {0, -24})
        .Faded(0.6f);
    rim.GetNode().Add<Button>().onClick.Subscribe(overlay, ad.onClicked);
}

// Gives each format its own node name: a format named X becomes "SandboxXAd".
std::string NodeNameOf(AdFormat format) {
    return fmt::format("Sandbox{}Ad", NameOf(format));
}

// Lays out the ad and leaves its behaviour to `PlaceholderAd`. The format changes only the caption
// of the confirm button here; the countdown reads it again for its own texts.
void BuildFullScreenAd(Node& screen, SandboxAd ad) {
    const bool rewarded = ad.format == AdFormat::Rewarded;
    const auto confirm = rewarded ? InGameLanguage({"COLLECT", "ÖDÜLÜ AL"}) : InGameLanguage({"CONTINUE", "DEVAM"});
    const auto ground = kit::Fill(screen, "ground", kit::kIndigo);
    ground->bottomColor = kit::kNight;
    // Keeps touches on the empty parts of the ad from reaching what lies behind it.
    ground->blocksTouches = true;
    Node& area = kit::SafeArea(screen);
    kit::Text(area, "caption", InGameLanguage(Advertisement()), AdCaption().Colored(kit::kLilac))
        .At(anchor::kTop, {0, -102});

    kit::Icon(area, "rays", "ui/rays", 1000).At(anchor::kCenter, {0, 330}).Faded(0.3f);
    const auto adButton = kit::TouchArea(area, "adButton", Vec2{320}).At(anchor::kCenter, {0, 330});
    kit::Icon(kit::FaceOf(adButton), "icon", "icon/video", 288);
    kit::Text(area, "title", InGameLanguage({"Your ad here", "Reklam alanı"}), kit::Gilded(kit::kTitle))
        .At(anchor::kCenter, {0, 70});
    const auto description = InGameLanguage({"A stand-in from " + ad.network + ".\nNothing is advertised.",
                                             ad.network + " denemesi.\nGerçek bir reklam değildir."});
    kit::TextBlock(area, "description", description, kit::Body().Colored(kit::kLilac), 940)
        .At(anchor::kCenter, {0, -70});

    const auto pill = kit::Picture(area, "countdown", "ui/pill_gold").Sized({600, 108}).At(anchor::kCenter, {0, -270});
    // `ad` is moved away here, so its format and network name have to be read above. The confirm
    // button starts hidden, and `PlaceholderAd::CountDown` reveals it at the end.
    screen.Add<PlaceholderAd>({
        .ad = std::move(ad),
        .countdownText = kit::Text(pill, "countdownText", "", kit::Plain(48)).Stretch({.left = 40, .right = 40}),
        .adButton = adButton,
        .closeButton = kit::RoundCloseButton(area).At(anchor::kTopRight, {-102, -102}),
        .confirmButton =
            kit::Button(area, "confirmButton", confirm, kit::Green, {520, 190}).At(anchor::kCenter, {0, -520}).Hidden(),
        .backKey = screen.Add<core::BackPressableObject>(),
    });
}

}  // namespace

void SandboxScreens::ShowDialog(platform::SandboxDialog dialog, Answer onAnswer) {
    // `dialog` and `onAnswer` are captured by reference, which relies on the overlay being built
    // before this method returns.
    AddOverlay(dialog.name, kit::order::kSandboxScreens, [&](Node& screen) { BuildDialog(screen, dialog, onAnswer); });
}

Node& SandboxScreens::ShowBanner(SandboxAd ad) {
    return AddOverlay("BannerAd", kit::order::kSandboxBanner, [&](Node& overlay) { BuildBanner(overlay, ad); });
}

bool SandboxScreens::ShowFullScreen(SandboxAd ad) {
    // A refused ad is dropped without a call to its `onClosed`, so the caller has to go by the
    // result. `PlaceholderAd::Close` deactivates its node before it calls `onClosed`, so a new ad
    // can be shown from within that callback.
    if (fullScreenAd && fullScreenAd->IsActive()) return false;
    fullScreenAd = AddOverlay(NodeNameOf(ad.format), kit::order::kSandboxScreens,
                              [&](Node& screen) { BuildFullScreenAd(screen, std::move(ad)); });
    return true;
}

}  // namespace quorvex::scenes

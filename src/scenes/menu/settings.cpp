/*
 * Builds the settings layer, which holds two separate menus: the settings window on a canvas of
 * its own, and the burger menu beside that canvas. The row helpers each add a row to the window
 * and return the handle that its component needs. BuildSettings gathers these handles in one Setup
 * and moves it into the SettingsPanel at the end. Since the window is a stack, the order in which
 * rows are built is the order in which they appear.
 */
#include "scenes/menu/settings.h"

#include "menus/settings/hamburger_menu_controller.h"
#include "menus/settings/setting_button.h"
#include "menus/settings/settings_panel.h"
#include "menus/settings/social_links.h"
#include "scenes/consent/consent_screens.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using namespace menus;
using enum LocalizationContents;

constexpr Vec2 kRowSize{kit::kContentWidth, 120};
constexpr float kLanguageWidth = 330, kLinkHeight = 100;
/// The burger menu's width, and the distance between its buttons.
constexpr float kBurgerWidth = 176, kBurgerPitch = 142 + kit::kGap;

Handle<SettingButton> SwitchRow(Node& window, std::string name, std::string_view icon, LocalizationContents caption) {
    // The name is copied here for the row and only then moved into the switch, so these two lines
    // cannot change places.
    Node& row = kit::SettingRow(window, name + "Row", icon, caption).Sized(kRowSize);
    const auto parts = kit::Switch(row, std::move(name));
    return parts.button.At(anchor::kRight, {-112, 0})
        .GetNode()
        .Add<SettingButton>({.settingButton = parts.button,
                             .rightPosition = parts.rightPosition,
                             .leftPosition = parts.leftPosition,
                             .cursor = parts.knob,
                             .onImage = parts.onImage,
                             .offImage = parts.offImage});
}

Handle<Dropdown> LanguageRow(Node& window) {
    Node& row = kit::SettingRow(window, "languageRow", "icon/globe", LANGUAGE, kLanguageWidth).Sized(kRowSize);
    const auto menu = kit::DropdownField(row, "languageDropMenu", kLanguageWidth).Sized({kLanguageWidth, 96});
    menu->SetOptions({"English", "Türkçe"});  // Each in its own tongue, for a player who is lost in the other.
    // Half the field's width plus 20: with its centre at -185, the field ends 20 short of the
    // row's right edge.
    return menu.At(anchor::kRight, {-kLanguageWidth / 2 - 20, 0});
}

SocialLinks::Channel SocialButton(Node& row, const std::string& network, std::string_view icon) {
    const auto button = kit::SquareButton(row, network + "Button", icon);
    const auto badge =
        kit::Badge(button, network + "BonusIcon", fmt::format("{}<sprite=icon/gem>", SocialLinks::kBonusGems));
    badge.node.Sized({116, 52}).At(anchor::kBottom, {0, 0});
    badge.label->style.size = kit::kCaption;
    return {button, badge.node};
}

SocialLinks::Channels SocialRow(Node& window) {
    Node& frame = window.AddChild().Sized({kit::kContentWidth, 264});
    kit::Text(frame, "followText", FOLLOW_US, kit::OnCream(38)).At(anchor::kTop, {0, -40});
    Node& row = kit::Row(frame, "", 142).At(anchor::kTop, {0, -152});
    // The list is positional: a button's place decides both which channel it becomes and where it
    // stands in the row.
    return {SocialButton(row, "facebook", "icon/people"), SocialButton(row, "instagram", "icon/camera"),
            SocialButton(row, "twitter", "icon/chat"), SocialButton(row, "tictoc", "icon/video"),
            SocialButton(row, "share", "icon/share")};
}

kit::ButtonPiece LegalButton(Node& row, std::string name, LocalizationContents title) {
    auto button = kit::Button(row, std::move(name), title, kit::Cream, {kit::kButtonSize.x, kLinkHeight});
    kit::LabelOf(button)->style.size = 34;
    return button;
}

Handle<BurgerSettingButton> BurgerSwitch(Node& column, std::string name, std::string_view icon) {
    const auto button = kit::SquareButton(column, std::move(name), icon, kit::Cream);
    const auto stroke = kit::Picture(kit::FaceOf(button), "offImage", "ui/rounded_small").Sized({132, 26}).Turned(45);
    // The coral bar is a child of the ink one and inset by 5, which leaves an ink rim. Showing or
    // hiding the stroke takes both along.
    kit::Picture(stroke.Colored(kit::kInk), "", "ui/rounded_small").Stretch(Edges::All(5)).Colored(kit::kCoral);
    return button.GetNode().Add<BurgerSettingButton>({.settingButton = button, .offImage = stroke});
}

Handle<HamburgerMenuController> BuildBurgerMenu(Node& layer) {
    // The root hangs from the middle of the HUD's button, which the close button takes the place of.
    constexpr float kOverhang = kBurgerWidth / 2;
    // The root has no height of its own; the panel's negative insets give it its size. They reach
    // 88 above the root and 104 below it, so the panel starts 192 high and grows with the root.
    Node& root = layer.AddChild("HamburgerMenuController").Pivoted(anchor::kTop).Sized({kBurgerWidth, 0});
    root.SetActive(false);
    const auto panel = kit::Panel(root, "", {}).Stretch({.bottom = -kOverhang - 16, .top = -kOverhang});
    // Keeps touches on the panel from reaching what lies behind it.
    panel->blocksTouches = true;
    Node& opening = kit::Group(panel, "").Stretch({.bottom = 30});
    // Cuts off the buttons that the panel is still too short to show.
    opening.Add<Mask>();
    Node& column = kit::Column(opening, "", kBurgerWidth, kBurgerPitch - 142);
    // The opening's top is 88 above the root, so the column starts 88 - 17 = 71 above it. That is
    // half of a 142 high button, which puts the centre of the close button on the root.
    column.Pivoted(anchor::kTop).At(anchor::kTop, {0, 71 - kOverhang});
    // Five buttons stand in the column, and from the centre of the first to that of the last is
    // four pitches, hence the height of the reference node. The initialisers run in the order
    // written, so they also set the buttons' order from the top: close, sound, music, vibration,
    // home.
    return root.Add<HamburgerMenuController>({
        .burgerMenuExtendRef = root.AddChild().Sized({kBurgerWidth, 4 * kBurgerPitch}),
        .closeButtonBurger = kit::SquareButton(column, "closeButtonBurger", "icon/close", kit::Coral),
        .soundButtonBurger = BurgerSwitch(column, "soundButtonBurger", "icon/sound"),
        .musicButtonBurger = BurgerSwitch(column, "musicButtonBurger", "icon/music"),
        .vibrationButtonBurger = BurgerSwitch(column, "vibrationButtonBurger", "icon/vibration"),
        .homeButtonBurger = kit::SquareButton(column, "homeButtonBurger", "icon/home", kit::Gold),
        .backPressable = root.Add<core::BackPressableObject>(),
    });
}

}  // namespace

void BuildSettings(Node& root) {
    Node& layer = kit::Layer(root, "Settings", kit::order::kPanels);
    auto& canvas = kit::Group(layer, "").Add<Canvas>();
    // Hides the window and its veil only. The burger menu hangs on the layer outside this canvas,
    // so it can show while the window does not.
    canvas.visible = false;
    kit::Veil(canvas.GetNode());

    // Low enough for the marquee to clear the banner.
    Node& window = kit::Window(canvas.GetNode(), "SettingsPanel", SETTINGS_TITLE, kit::Violet);
    window.At(anchor::kCenter, {0, -150}).Get<Stack>()->layout.spacing = 12;
    window.Children().front()->size.y += 14;  // Makes up for that spacing under the marquee.
    // The switch rows and the language row are added to the window as these initialisers run, so
    // moving one of them moves its row on the screen.
    SettingsPanel::Setup setup{
        .panel = window,
        .canvas = canvas,
        .soundButton = SwitchRow(window, "soundButton", "icon/sound", SOUND),
        .musicButton = SwitchRow(window, "musicButton", "icon/music", MUSIC),
        .notificationButton = SwitchRow(window, "notificationButton", "icon/bell", NOTIFICATIONS),
        .vibrationButton = SwitchRow(window, "vibrationButton", "icon/vibration", VIBRATION),
        .backButton = kit::CloseButton(window, "backButton"),
        .burgerMenuRoot = BuildBurgerMenu(layer),
        .languageDropMenu = LanguageRow(window),
        .backPressable = window.Add<core::BackPressableObject>(),
    };
    // Waits until the Setup is complete, so that the social row comes below the language row.
    setup.socialLinks = layer.Add<SocialLinks>(SocialRow(window));
    Node& legal = kit::ButtonRow(window, kLinkHeight);
    setup.privacyPolicyButton = LegalButton(legal, "privacyPolicyButton", PRIVACY_POLICY);
    setup.termsOfUseButton = LegalButton(legal, "termsOfUseButton", TERMS_OF_SERVICE);
    // Takes each child the window has so far, except the marquee at the front. The privacy
    // settings button and the version text are added afterwards and so stay out of the frames; a
    // new row belongs above or below this line accordingly.
    for (const auto& row : window.Children().subspan(1)) setup.frames.emplace_back(*row);

    BuildPrivacySettingsButton(window).Sized({kit::kContentWidth, kLinkHeight});
    setup.versionText = kit::Text(window, "versionText", "", kit::OnCream(kit::kCaption)).Faded(0.6f);
    // The panel component sits on the layer and not on the canvas it is given, so it is not part
    // of what it shows and hides.
    layer.Add<SettingsPanel>(std::move(setup));
}

}  // namespace quorvex::scenes

#include "soak/monkey.h"

#include "menus/popups/pop_up_group.h"

namespace quorvex::soak {
namespace {

constexpr int kControlsCompared = 3;
constexpr double kHour = 3600, kDay = 24 * kHour;

/// One way in which a stand-in can be told to misbehave. The value is JSON.
struct Upset {
    const char *section, *key, *value;
};

constexpr Upset kUpsets[] = {
    {"analytics", "fails", "true"},
    {"attribution", "eventsFail", "true"},
    {"bidder", "bid", R"("none")"},
    {"bidder", "start", R"("never")"},
    {"consent", "region", R"("eea")"},
    {"consent", "update", R"("fail")"},
    {"consent", "form", R"("fail")"},
    {"fallbackAds", "load", R"("noFill")"},
    {"fallbackAds", "show", R"("fail")"},
    {"fallbackAds", "start", R"("never")"},
    {"geolocation", "fails", "true"},
    {"mediationAds", "load", R"("noFill")"},
    {"mediationAds", "reward", R"("afterClose")"},
    {"mediationAds", "show", R"("fail")"},
    {"mediationAds", "start", R"("never")"},
    {"notifications", "permission", R"("deny")"},
    {"notifications", "tapsNotification", "true"},
    {"push", "fails", "true"},
    {"remoteConfig", "available", "false"},
    {"remoteConfig", "delaySeconds", "40"},
    {"remoteConfig", "fetch", R"("error")"},
    {"review", "launchFails", "true"},
    {"review", "prepareFails", "true"},
    {"social", "startFails", "true"},
    {"store", "declinesPurchases", "true"},
    {"store", "holdsDeliveries", "true"},
    {"store", "losesConfirmations", "true"},
    {"store", "servicesFail", "true"},
    {"store", "startFails", "true"},
};

/// The letter keys are of one kind, and so are controls that differ by a number.
std::string KindOf(const Node& control) {
    // Measured in bytes: Ş takes two in UTF-8, so the limit is 6. "Key_A" has 5 and passes, while
    // a longer name such as "Key_Enter" is told apart by its path.
    constexpr std::size_t kLongestLetterKey = std::string_view("Key_Ş").size();
    if (control.name.starts_with("Key_") && control.name.size() <= kLongestLetterKey) return "Key";
    std::string path = control.Path();
    std::erase_if(path, [](char character) { return character >= '0' && character <= '9'; });
    return path;
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        int perMille;
        void (Monkey::*action)();
    };
    // The shares must add up to 1000, the bound of the roll. With less, a high roll would match no
    // habit and the end of the array would be dereferenced.
    constexpr Habit kHabits[] = {
        {500, &Monkey::TapControl},  {30, &Monkey::Hold},           {50, &Monkey::Stutter},
        {70, &Monkey::TapTwice},     {70, &Monkey::TapTwoControls}, {70, &Monkey::TapCoveredControl},
        {70, &Monkey::TapAnywhere},  {40, &Monkey::Drag},           {50, &Monkey::Back},
        {10, &Monkey::Type},         {8, &Monkey::Dawdle},          {12, &Monkey::Pause},
        {6, &Monkey::ToggleNetwork}, {4, &Monkey::UpsetStandIns},   {4, &Monkey::ChangeLanguage},
        {4, &Monkey::Resize},        {2, &Monkey::Restart},
    };
    int roll = dice.Range(0, 1000);
    // Takes the shares off the roll until it falls below zero. A roll of 540 leaves 40 after
    // TapControl and 10 after Hold, and Stutter's 50 brings it to -40, so Stutter it is.
    const auto* habit = std::ranges::find_if(kHabits, [&](const Habit& it) { return (roll -= it.perMille) < 0; });
    MustBackOut() ? Back() : (this->*habit->action)();
    if (dice.Chance(70)) handset.Wait(dice.Range(1, dice.Chance(80) ? 25 : 90) * drive::Driver::kFrameSeconds);
}

void Monkey::TapControl() {
    Tap(PickControl(Glance()));
}

void Monkey::TapTwice() {
    // Picked once, so the second tap hits whatever the first has brought to that spot.
    const Vec2 pixel = PickControl(Glance());
    Tap(pixel);
    Tap(pixel);
}

void Monkey::TapTwoControls() {
    const Glance glance;
    // Both picks come from the same glance, before either tap, so the second control may be gone
    // or covered by the time it is tapped.
    for (const Vec2 pixel : {PickControl(glance), PickControl(glance)}) Tap(pixel);
}

void Monkey::TapCoveredControl() {
    const Glance glance;
    Tap(glance.Controls().empty() ? PickSpot() : dice.Pick(glance.Controls()).pixel);
}

void Monkey::TapAnywhere() {
    Tap(PickSpot());
}

void Monkey::Hold() {
    handset.Hold(PickControl(Glance()), dice.Range(0.2f, 4.f));
}

void Monkey::Stutter() {
    const Glance glance;
    std::vector<InputEvent> events;
    // Two or three inputs. A touch is two events, so the frame gets between two and six.
    for (int left = dice.Range(2, 4); left > 0; --left) {
        if (dice.Chance(25)) {
            events.emplace_back(KeyEvent{Key::Back});
            continue;
        }
        const Vec2 pixel = PickControl(glance);
        events.emplace_back(PointerEvent{PointerEvent::Phase::Down, pixel});
        events.emplace_back(PointerEvent{PointerEvent::Phase::Up, pixel});
    }
    handset.Stutter(events);
}

void Monkey::Drag() {
    const Vec2 from = dice.Chance(30) ? PickControl(Glance()) : PickSpot();
    handset.Drag(from, PickSpot());
}

void Monkey::Back() {
    handset.Back();
}

void Monkey::Type() {
    constexpr const char* kTexts[] = {
        "a", "Şİğ", "<color=#f00>", "{0}%s\"\\", "   ", "🙂", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    App().input.WantsText() ? handset.Type(dice.Pick(kTexts)) : TapControl();
}

// Long enough, at times, for the level's clock to run out.
void Monkey::Dawdle() {
    handset.Wait(dice.Range(3, dice.Chance(80) ? 10 : 70));
}

void Monkey::Pause() {
    constexpr double kAbsences[] = {0.1, 0.1, 2, 2, 45, 600, kHour, kDay, 3 * kDay, 9 * kDay};
    handset.Pause(dice.Pick(kAbsences));
}

void Monkey::ToggleNetwork() {
    // Draws the state afresh rather than flipping it, so it may set what is already set. The odds
    // favour being online.
    handset.SetOnline(dice.Chance(70));
}

void Monkey::UpsetStandIns() {
    // The percentage of upsets to switch on. A share of 0 writes an empty object over the previous
    // settings, so earlier upsets do not pile up.
    constexpr int kShares[] = {0, 0, 10, 30, 70};
    const int share = dice.Pick(kShares);
    auto settings = nlohmann::json::object();
    for (const auto& [section, key, value] : kUpsets) {
        if (dice.Chance(share)) settings[section][key] = nlohmann::json::parse(value);
    }
    handset.WriteSandbox(settings);
}

void Monkey::ChangeLanguage() {
    for (const auto* name : {"settingsButton", "languageDropMenu", dice.Chance(50) ? "Option_0" : "Option_1"}) {
        // Looked up anew for each step, because a glance is stale after a tap, and not at all if
        // the tap has ended the game.
        const auto target = handset.IsRunning() ? Glance().Find(name) : std::nullopt;
        // A missing step is skipped rather than ending the walk, so it can also begin halfway,
        // with the later controls already on the screen.
        if (!target) continue;
        Tap(target->pixel);
        handset.Wait(0.6);
    }
}

void Monkey::Resize() {
    constexpr glm::ivec2 kSizes[] = {{540, 960}, {540, 1200}, {768, 1024}, {1280, 720}, {200, 300}};
    handset.Resize(dice.Pick(kSizes));
}

void Monkey::Restart() {
    if (!mayQuit) return TapControl();
    // While the game is down its clock moves on by 0 to 4 minutes, or in three restarts of ten by
    // anything up to 4999, about three and a half days.
    handset.Quit();
    *handset.options.host.now += std::chrono::minutes(dice.Range(0, dice.Chance(70) ? 5 : 5000));
    // Drawn from the dice, so that restarted games can be replayed from the run's seed too.
    handset.options.host.seed = dice.Next();
    handset.options.host.notchPixels = dice.Chance(30) ? 40 : 0;
    handset.options.locale = dice.Chance(50) ? "en" : "tr";
    handset.Start();
}

Vec2 Monkey::PickControl(const Glance& glance) {
    auto targets = glance.Controls();
    dice.Shuffle(targets);
    std::map<std::string, Vec2> choice;
    for (auto target = targets.begin(); target != targets.end() && choice.size() < kControlsCompared; ++target) {
        // emplace keeps the first target of a kind, so a keyboard full of letters takes one of the
        // three places. The shuffle decides which letter that is.
        if (glance.CanTap(*target)) choice.emplace(KindOf(target->GetNode()), target->pixel);
    }
    if (choice.empty()) return PickSpot();
    // A kind not seen before gets a count of 0 here and so beats any that was tapped. With counts
    // of 12, 3 and 0 the last is chosen, and then stands at 1.
    const auto rarest = std::ranges::min_element(choice, {}, [this](const auto& it) { return taps[it.first]; });
    ++taps[rarest->first];
    return rarest->second;
}

Vec2 Monkey::PickSpot() {
    const Vec2 size = App().screen.PixelSize();
    return {dice.Range(0.f, size.x), dice.Range(0.f, size.y)};
}

void Monkey::Tap(Vec2 pixel) {
    // Checked for each tap and not just in Act, because the first tap of a pair may quit the game
    // or open a popup that the second would confirm.
    if (handset.IsRunning() && !MustBackOut()) handset.Tap(pixel);
}

bool Monkey::MustBackOut() const {
    const auto popups = menus::PopUpGroup::OpenPopups();
    if (popups.empty()) return false;
    // Looks at the last popup in the list alone. Each flag guards its own popup: with mayQuit
    // false and givesUp true, a level may be given up but the game may not be left.
    return (!mayQuit && popups.back() == "QuitGamePopup") || (!givesUp && popups.back() == "QuitLevelPopup");
}

}  // namespace quorvex::soak

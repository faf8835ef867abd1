/*
 * Builds the daily gift window: a board with one touchable card for each day, and a controller
 * that receives the cards in day order. BuildDay places a card from its day number alone, on a
 * grid of three columns, and treats the last day apart in size, picture and text layout. The
 * amounts written on a card come from DailyGiftSchedule, while its picture comes from the table
 * here, so a change to the schedule may call for a change to the table.
 */
#include "scenes/popups/daily_gift.h"

#include "core/localization/localize_me.h"
#include "menus/daily_gift/daily_gift_controller.h"
#include "menus/daily_gift/daily_gift_schedule.h"
#include "menus/daily_gift/daily_gift_unit.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using namespace menus;

// The last day gets its own row only if the days before it fill theirs: with seven days, six fill
// two rows of three.
constexpr int kDays = DailyGiftSchedule::kDays, kColumns = 3;
/// The last day has a row to itself. Today's card grows by a quarter, and must still fit the board.
constexpr Vec2 kCardSize{216, 280}, kLastCardSize{600, 280}, kPitch{242, 308}, kBoardSize{kit::kContentWidth, 980};

// Indexed by the day less one. More names than kDays do not compile, but fewer leave empty names
// at the end.
constexpr std::array<std::string_view, kDays> kPictures{
    "shop/coins_small", "shop/gems_small", "shop/coins_small",       "shop/gems_medium",
    "shop/coins_large", "shop/gems_large", "picture/daily_gift_open"};

/// One currency to a line.
std::string Amounts(Gift gift) {
    // A gift of 5 gems and 100 coins gives two lines, gems first. Without gems only the coin line
    // is left, even when it reads 0; without coins only the gem line.
    const std::string gems = fmt::format("<sprite=icon/gem> {}", gift.GemAmount);
    std::string money = fmt::format("<sprite=icon/coin> {}", gift.MoneyAmount);
    if (gift.GemAmount == 0) return money;
    return gift.MoneyAmount == 0 ? gems : gems + '\n' + money;
}

/// Lies over a day's plain card, and under what is written on it.
Node& BuildTodaysCard(Node& face, Vec2 size) {
    Node& today = kit::Group(face, "glowObject");
    // The glow is 200 larger than the card each way, 416 by 480 behind an ordinary one, so that it
    // shows around the edges.
    kit::Glow(today, size + Vec2{200}, 1);
    kit::Twinkles(kit::Picture(today, "", "shop/card_special").Stretch(), 2);
    return today;
}

Handle<DailyGiftUnit> BuildDay(Node& board, int day) {
    const bool last = day == kDays;
    // Day 5 gives row 1, column 1. Day 7 gives row 2, where the formula would choose column 0, so
    // the last day is put in the middle column by hand.
    const int row = (day - 1) / kColumns, column = last ? 1 : (day - 1) % kColumns;
    const Vec2 size = last ? kLastCardSize : kCardSize;
    Node& unit = board.AddChild(fmt::format("DailyGiftUnit_{}", day)).Sized(size);
    // Rows count downwards while y grows upwards, hence `1 - row`. Day 1 lands at (-242, 304) and
    // day 7 at (0, -312). Grown by a quarter about its centre, the last card reaches down to -487,
    // just inside the board's edge at -490.
    unit.At(anchor::kCenter, Vec2{column - 1, 1 - row} * kPitch - Vec2{0, 4});

    const auto button = kit::TouchArea(unit, "giftButton", size);
    button->settings.colorAnim = false;
    Node& face = kit::FaceOf(button);
    kit::Picture(face, "", last ? "shop/card_blue" : "shop/card").Stretch();
    Node& glow = BuildTodaysCard(face, size);

    const auto caption = kit::Text(face, fmt::format("day{}", day), "", kit::Gilded(last ? 48 : 36));
    // The caption is created empty because its words need the day number filled in.
    core::LocalizeMe::Show(*caption, LocalizationContents::DAY_X, day);
    const auto picture = kit::Icon(face, "contentImage", kPictures.at(day - 1));
    const auto amounts =
        kit::Text(face, "contentText", Amounts(DailyGiftSchedule::GiftOf(day)), kit::Outlined(last ? 48 : 38));
    const auto check = kit::Icon(face, "checkedImageObj", "icon/check", 104);
    if (last) {
        picture.Sized({300, 230}).At(anchor::kLeft, {170, 14});
        caption.Sized({240, 64}).At(anchor::kTopRight, {-156, -56});
        amounts.Sized({240, 140}).At(anchor::kRight, {-156, -16});
    } else {
        picture.Sized({164, 128}).At(anchor::kCenter, {0, 14});
        caption.Sized({180, 50}).At(anchor::kTop, {0, -44});
        amounts.Sized({184, 56}).At(anchor::kBottom, {0, 66});
    }
    check.At(anchor::kBottom, {0, 84});
    return unit.Add<DailyGiftUnit>(
        {.DayIdx = day, .giftButton = button, .contentText = amounts, .checkedImageObj = check, .glowObject = glow});
}

}  // namespace

void BuildDailyGiftPopup(Node& layer) {
    Node& window = kit::Window(layer, "DailyGiftController", LocalizationContents::DAILY_GIFT_TITLE);
    kit::Paragraph(window, LocalizationContents::DAOLIY_GIFT_COLLECT)->style.size = 40;
    Node& board = kit::Picture(window, "", "ui/picture_well").Sized(kBoardSize);
    // The dark wash is made before the cards so that it lies beneath them. It starts fully
    // transparent.
    DailyGiftController::Setup setup{
        .bgImage = kit::Picture(board, "bgImage", "ui/rounded").Stretch(Edges::All(6)).Colored(kit::kNight).Faded(0),
        .closeButton = kit::CloseButton(window),
    };
    // Days count from 1 and the vector from 0, so giftUnits[0] is day 1.
    for (int day = 1; day <= kDays; ++day) setup.giftUnits.push_back(BuildDay(board, day));
    window.Add<DailyGiftController>(std::move(setup));
}

}  // namespace quorvex::scenes

/*
 * Builds the rating window, with a row of five star buttons between the text and the submit
 * button, and gives RateUsPopup the stars along with the empty and the full sprite.
 */
#include "scenes/popups/rate_us.h"

#include "menus/popups/rate_us_popup.h"
#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using menus::RateUsPopup;

std::vector<RateUsPopup::Star> BuildStars(Node& window) {
    constexpr int kStars = 5;
    constexpr float kSize = kit::kTouchArea.x;
    Node& row = kit::Row(kit::CardInset(window, "", {kit::kContentWidth, 172}), "", kSize);
    std::vector<RateUsPopup::Star> stars;
    // Ratings count from 1 and the vector from 0, so Star_4 is stars[3]. Every star starts empty.
    for (int rating = 1; rating <= kStars; ++rating) {
        const auto button = kit::TouchArea(row, fmt::format("Star_{}", rating), Vec2{kSize});
        stars.push_back({button, kit::Icon(kit::FaceOf(button), "icon", "icon/star_empty", kSize)});
    }
    return stars;
}

}  // namespace

void BuildRateUsPopup(Node& layer) {
    Node& window = kit::Window(layer, "RateUsPopup", LocalizationContents::RATE_US_TITLE, kit::Violet);
    kit::Illustration(window, "picture/rate_us");
    kit::Text(window, "question", LocalizationContents::RATE_US_DESC, kit::OnCream(56).Heavy());
    kit::Paragraph(window, LocalizationContents::RATE_US_DESC_2)->style.size = 38;
    // The stars are built before the initializer below, because that creates the submit button
    // first and the stars would otherwise end up beneath it.
    auto stars = BuildStars(window);
    window.Add<RateUsPopup>({
        .submitButton = kit::Button(kit::ButtonRow(window), "submitButton", LocalizationContents::SUBMIT),
        .stars = std::move(stars),
        .starEmpty = &FindSprite("icon/star_empty"),
        .starFull = &FindSprite("icon/star"),
        .closeButton = kit::CloseButton(window),
    });
}

}  // namespace quorvex::scenes

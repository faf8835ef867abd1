/*
 * Builds the stage and the table that the online screens share: a ground, a faint podium, a header
 * with curtains, and a scrolling list of rows. BuildRow makes both kinds of row from a RowShape,
 * and the two public row builders only choose that shape. A row's places are measured from its two
 * ends, with the name filling what is left between them. Callers add their own behaviour through
 * the returned StandingsRowParts, and the list makes its rows with the template it is given.
 */
#include "scenes/online/standings.h"

#include "scenes/kit/kit.h"

namespace quorvex::scenes {
namespace {

using online::StandingsRow;

constexpr Color kGround = Color::Hex(0x190A45);
// The pitch exceeds the height by 8, which is the gap between two rows in the list. Raise both
// together.
constexpr float kRowHeight = 126, kRowPitch = 134;
/// A table writes its names at the largest size at which all of them fit, and cuts only one longer than the row can
/// hold at the smallest size.
constexpr float kNameSize = 40, kSmallestName = kit::kSmallestText;
/// The score pill holds all that KiloFormat writes.
constexpr float kPillWidth = 218, kPillMargin = 22, kRewardWidth = 115;
/// The face of a row lies above its lip.
constexpr Edges kFace{.bottom = 10};

// Used for the name as it is built and for the looks that replace its style, so a change of look
// keeps the alignment and the smallest size.
kit::Style NameStyle(kit::Style style) {
    style = style.Left().Untrusted();
    style.minSize = kSmallestName;
    return style;
}

StandingsRow::Look LookOf(std::string_view sprite, const kit::Style& nameStyle, Color pill) {
    return {&FindSprite(sprite), NameStyle(nameStyle), pill.WithAlpha(0.85f)};
}

// One dark colour serves twice: as it is for the name, and at 0.85 opacity for the score pill.
StandingsRow::Look MetalLook(std::string_view sprite, Color ink) {
    return LookOf(sprite, kit::Plain(kNameSize).Colored(ink), ink);
}

}  // namespace

// Hidden until its screen opens. It blocks touches so that they do not reach what lies beneath it.
Node& BuildStandingsGround(Node& parent, std::string name, bool emptyPodium) {
    const auto ground = kit::Fill(parent, std::move(name), kGround).Hidden();
    ground->bottomColor = kit::kIndigo;
    ground->blocksTouches = true;
    if (emptyPodium) BuildEmptyPodium(ground, 2 * kit::kGroupGap);
    return ground;
}

// Stands on its lower edge, so the lift is the space left under it whatever the picture's height.
Node& BuildEmptyPodium(Node& parent, float lift) {
    const auto podium = kit::Picture(parent, "", "league/podium").Colored(kit::kViolet).Faded(0.22f);
    return podium.Pivoted(anchor::kBottom).At(anchor::kBottom, {0, lift});
}

// The stage reaches 200 above the header, so that it still fills the strip over a safe area that
// holds the header. Its mask cuts what sticks out, such as the lowest 60 of the curtains. With a
// height of 596 a curtain is 856 high and runs from -60 to 796, exactly the top of the stage.
Node& BuildStandingsHeader(Node& parent, float height) {
    constexpr float kLoft = 200;
    Node& header = parent.AddChild().Pivoted(anchor::kTop).At(anchor::kTop).Sized({0, height}).StretchAcross();
    Node& stage = header.AddChild().Stretch({.top = -kLoft});
    stage.Add<Mask>();
    kit::Backdrop(stage, "stage/backdrop_home");
    kit::Rays(stage, 1700).At(anchor::kBottom, {0, 360}).Faded(0.3f);
    kit::Glow(stage, Vec2{640}, 0.3f).At(anchor::kBottom, {0, 380});
    kit::Twinkles(stage);
    for (const Vec2 corner : {anchor::kBottomLeft, anchor::kBottomRight}) {
        Node& curtain = kit::Picture(stage, "curtain", "stage/curtain").Sized({210, height + kLoft + 60});
        // The left corner has x = 0 and gives a scale of 1; the right one has x = 1 and gives -1,
        // which mirrors the curtain. As the pivot is on the left edge, the mirrored one hangs
        // inwards from the right corner.
        curtain.Pivoted(anchor::kBottomLeft).At(corner, {0, -60}).scale.x = 1 - 2 * corner.x;
    }
    // Centred on the header's lower edge, so 10 of its 20 hang below; the bodies under the header
    // start 10 lower for this. The pale stripe inside is 12 high, with 4 of ink above and below.
    Node& trim = kit::Fill(header, "trim", kit::kInk).Sized({0, 20}).At(anchor::kBottom).StretchAcross();
    kit::Fill(trim, "", kit::kPaleGold).Stretch({.bottom = 4, .top = 4})->bottomColor = kit::Gold.bottom;
    return header;
}

namespace {

/// How a row lies in its parent.
struct RowShape {
    float margin = 0, extraWidth = 0;
    /// A lone row shows no gift, nor anything beside its score.
    bool alone = false;
};

// Builds the same set of nodes for either shape, because the StandingsRow setup takes a gift
// button in both cases. What a lone row leaves out goes under an inactive node and stays invisible
// even if its own state is switched on.
StandingsRowParts BuildRow(Node& parent, const RowShape& shape) {
    Node& node = parent.AddChild().Sized({0, kRowHeight}).StretchAcross(shape.margin);
    // Reaches 29 past the row on all sides and is added before the background, so only its rim
    // shows around it.
    const auto glow = kit::Picture(node, "rowFrameImage", "league/row_own_glow").Stretch({-29, -29, -29, -29});
    const auto background = kit::Picture(node, "rowBGImage", "league/row_plain").Stretch();
    background->blocksTouches = true;
    Node& face = node.AddChild().Stretch(kFace);

    const auto rank = kit::Text(face, "playerRank", "", kit::Outlined(50)).At(anchor::kLeft, {74, 0}).Sized({116, 80});
    const auto medal = kit::Picture(face, "medal", "league/medal_1").At(anchor::kLeft, {74, -4});
    const auto avatar = kit::Avatar(face, "commonAvatar", 130, "avatar/avatar_0", "avatar/frame_silver");
    avatar.node.At(anchor::kLeft, {194, 0});

    Node& info = face.AddChild().Stretch();
    const auto pill = kit::Picture(info, "scorePill", "league/row_pill").Sized({kPillWidth, 66});
    pill.Pivoted(anchor::kRight).At(anchor::kRight, {-kPillMargin, 0});
    kit::Icon(pill, "coin", "icon/coin", 58).At(anchor::kLeft, {34, 0});
    const auto score = kit::Text(pill, "playerScore", "", kit::Plain(36)).Stretch({62, 0, 12, 0});
    // What a row does not show lies here, out of sight.
    Node& unshown = node.AddChild("unshown");
    unshown.SetActive(false);
    Node& extra = (shape.alone ? unshown : info).AddChild().Sized({shape.extraWidth, 100});
    // Ends at 240 from the right, where the score pill begins, and extends towards the name.
    extra.Pivoted(anchor::kRight).At(anchor::kRight, {-kPillMargin - kPillWidth, 0});
    // Starts at 268, just past the avatar, which ends at 194 + 65 = 259. On the right it leaves 22
    // + 218 + 8 = 248 in a plain row, and 356 in a league row with its extra 108.
    const auto name = kit::Text(info, "playerName", "", NameStyle(kit::Plain(kNameSize)))
                          .Stretch({268, 8, kPillMargin + kPillWidth + shape.extraWidth + 8, 8});

    const auto reward = kit::TouchArea(shape.alone ? unshown : face, "rwB", {kRewardWidth, 116});
    reward.At(anchor::kRight, {-72, 0});
    // As built, the pill takes 22 to 240 from the right and the gift 14.5 to 129.5, so they
    // overlap. The setup therefore carries the info panel and the gift's width, which is 0 for a
    // lone row. The podium looks and the medals are listed in the same order, gold with the first
    // medal, and must stay in step.
    auto& row = node.Add<StandingsRow>({
        .playerRank = rank,
        .playerName = name,
        .playerScore = score,
        .rowBGImage = background,
        .medal = medal,
        .scorePill = pill,
        .portrait = avatar.portrait,
        .rewardButtonImage = kit::Icon(kit::FaceOf(reward), "rewardButtonImage", "league/gift_pink", 78),
        .rowFrameImage = glow,
        .rewardInfoButton = reward,
        .playerInfoPanel = info,
        .rewardWidth = shape.alone ? 0 : kRewardWidth,
        .plainLook = LookOf("league/row_plain", kit::Outlined(kNameSize), Color::Hex(0x22105A)),
        .ownLook = LookOf("league/row_own", kit::Outlined(kNameSize, kit::Green), kit::Green.outline),
        .podiumLooks = {MetalLook("league/row_gold", kit::Gold.outline),
                        MetalLook("league/row_silver", Color::Hex(0x333B6B)),
                        MetalLook("league/row_bronze", Color::Hex(0x58230F))},
        .medals = {&FindSprite("league/medal_1"), &FindSprite("league/medal_2"), &FindSprite("league/medal_3")},
    });
    return {node, row, avatar.node, extra};
}

}  // namespace

StandingsRowParts BuildStandingsRow(Node& parent, float extraWidth) {
    return BuildRow(parent, {.margin = kit::kMargin - 3, .extraWidth = extraWidth});
}

// Has no margin and no extra width, so it fills its parent from side to side and gives the name
// the most room.
StandingsRowParts BuildLoneStandingsRow(Node& parent) {
    return BuildRow(parent, {.alone = true});
}

// The scroll view and the list component share one node, and the content starts empty. Rows come
// from the template later, so whatever it captures must outlive this call.
kit::Piece<online::StandingsList> BuildStandingsList(Node& parent, std::string name, Template<Node> rowTemplate,
                                                     float pinFadeShare) {
    Node& view = kit::Group(parent, std::move(name));
    return view.Add<online::StandingsList>({.scrollView = view.Add<ScrollView>({.content = view.AddChild()}),
                                            .rowTemplate = std::move(rowTemplate),
                                            .rowPitch = kRowPitch,
                                            .padding = 20,
                                            .pinFadeShare = pinFadeShare});
}

}  // namespace quorvex::scenes

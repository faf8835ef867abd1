/*
 * Assembles the level's board as a tree of nodes and hands the parts to one BoardContainer3.
 * BuildBoardView calls the helpers in drawing order, from the glow at the back to the effects in
 * front, so moving a call changes what covers what. PlaceOf gives the empty tiles, the sockets and
 * the dimming rows their positions, which keeps them aligned. Parts that depend on the state of
 * play start hidden and are left to the gameplay components to show.
 */
#include "scenes/level/board_view.h"

#include "flow/content/board_geometry.h"
#include "gameplay/board/board_socket_selecter.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_layout.h"

namespace quorvex::scenes {
namespace {

using namespace gameplay;
namespace board = flow::board;

constexpr Vec2 kPitch{70, 98};
constexpr Color kLampLight = Color::Hex(0xFFF6D0), kAmber = Color::Hex(0xFFB030);

// Offset of a cell's centre from the middle of the board. Rows count downwards while y grows
// upwards, hence the negative pitch: the cell one column right and one row down from another lies
// at {+70, -98} from it.
Vec2 PlaceOf(int cell) {
    const Vec2 middle = Vec2(board::kColumns - 1, board::kRows - 1) / 2.f;
    return (Vec2(board::ColumnOf(cell), board::RowOf(cell)) - middle) * Vec2{kPitch.x, -kPitch.y};
}

/// Where the frame's picture has its lamps, clockwise.
std::vector<Vec2> LampPlaces() {
    std::vector<Vec2> lamps{{-26, 220},  {18, 220},   {62, 220},   {106, 220},  {150, 220},  {194, 220},  {237, 220},
                            {281, 220},  {325, 220},  {369, 220},  {413, 220},  {442, 195},  {442, 151},  {466, 122},
                            {508, 113},  {512, 70},   {512, 26},   {512, -18},  {512, -62},  {511, -106}, {475, -122},
                            {442, -143}, {442, -187}, {421, -220}, {377, -220}, {333, -220}, {289, -220}, {246, -220},
                            {202, -220}, {158, -220}, {114, -220}, {70, -220},  {26, -220}};
    // The size is read once, before the loop, because the loop itself makes the vector longer.
    for (std::size_t i = 0, half = lamps.size(); i < half; ++i) lamps.push_back(-lamps[i]);
    return lamps;
}

// The colour pairs go by position, not by name, so inserting or reordering one changes the use of
// those after it.
BoardOutline& AddOutline(Node& parent) {
    return parent.AddChild("outline")
        .Sized(level_layout::kBoardSize)
        .Add<BoardOutline>({.lamps = LampPlaces(),
                            .bulb = &FindSprite("board/bulb"),
                            .halo = &FindSprite("ui/glow"),
                            .bulbSize = 46,
                            .haloSize = 92,
                            .lampsPerWave = 6,
                            .colors = {{{kAmber.WithAlpha(0.3f), kAmber.WithAlpha(0)},
                                        {kLampLight, kAmber.WithAlpha(0.15f)},
                                        {kit::Green.top, kit::Green.bottom},
                                        {kit::kCoral, Color::Hex(0xD0102C)},
                                        {kit::Blue.top, kit::Blue.bottom},
                                        {kLampLight, kit::kGreen},
                                        {kit::Coral.bottom, kit::Violet.lip}}}});
}

// The initializers run in the order they are written, and several of them add children to the
// cell. That makes the field order the drawing order as well: glow, tile, wash, highlight, letter,
// particles. These children start hidden, so a fresh socket lets the empty tile beneath it show
// through. The letter's box is 62 wide in a cell of 70, and a wide glyph shrinks to fit it.
LetterSocket2& AddSocket(Node& parent, int index) {
    Node& cell = parent.AddChild(fmt::format("Socket_{}", index)).At(anchor::kCenter, PlaceOf(index)).Sized(kPitch);
    const kit::Style ink = kit::Plain(kit::kTile).Colored(kit::kLetterInk);
    return cell.Add<LetterSocket2>({
        .index = index,
        .revealedSprite = &FindSprite("board/tile_open"),
        .enabledSprite = &FindSprite("board/tile_hidden"),
        .cursorSprite = &FindSprite("board/tile_selected"),
        .justOpenedSprite = &FindSprite("board/tile_new"),
        .wrongSprite = &FindSprite("board/tile_wrong"),
        .revealedStyle = ink,
        .typedStyle = kit::Outlined(54, kit::Violet),
        .glow = kit::Picture(cell, "glow", "board/tile_glow").Hidden(),
        .tile = kit::Picture(cell, "tile", "board/tile_hidden").Hidden(),
        .wash = kit::Picture(cell, "wash", "board/tile_new").Hidden(),
        .highlight = kit::Picture(cell, "highlight", "board/tile_selected").Hidden(),
        .letter = kit::Text(cell, "letter", "", ink).At(anchor::kCenter, {0, 4}).Sized({62, 92}).Hidden(),
        .openingParticle = kit::SparkleBurst(cell, "openingParticle", 110).Hidden(),
        .boardSocketSelecter = cell.Add<BoardSocketSelecter>(),
    });
}

// Both centres are given in the layout's coordinates, while the plate is a child of the board.
// Their difference is the plate's offset from the board's own middle.
CategoryTextContoller& AddCategory(Node& parent) {
    const auto plate = kit::Picture(parent, "CategoryTextContoller", "board/category")
                           .At(anchor::kCenter, level_layout::kCategoryCenter - level_layout::kBoardCenter)
                           .Sized({660, 96})
                           .Hidden();
    kit::Style style = kit::Outlined(48, kit::Coral);
    style.letterSpacing = 0.05f;
    const auto text = kit::Text(plate, "categoryText", "", style).At(anchor::kCenter, {0, 3}).Sized({424, 76});
    return plate.GetNode().Add<CategoryTextContoller>({.categoryText = text});
}

/// Dims the cells, in the shape of the board: the long rows, and a short one above and below.
Node& AddOverlay(Node& parent) {
    // Rows are centred, so the leftmost cell of a row is needed for its height alone. A strip is
    // exactly one pitch tall, so neighbours meet without overlapping; an overlap would show as a
    // darker band, since two layers at 0.6 cover 0.84. A row of ten cells gives a strip of 700 by
    // 98.
    Node& overlay = parent.AddChild("fadedOverlay");
    for (int row = 0; row < board::kRows; ++row) {
        overlay.AddChild()
            .At(anchor::kCenter, {0, PlaceOf(board::MOST_LEFT_SOCKET_IDXs[row]).y})
            .Sized(kPitch * Vec2(board::RowLength(row), 1))
            .Add<Image>(kit::kNight.WithAlpha(0.6f));
    }
    overlay.SetActive(false);
    return overlay;
}

// Sparks fly within 25 degrees either side of 180, so they trail to the left. At most about 70 *
// 0.6 = 42 from the steady rate and 4 from the burst live at once, well under the capacity of 80.
kit::Piece<ParticleSystem> AddRevealEffect(Node& parent) {
    return parent.AddChild("quoteRevealEffect")
        .Sized({30, 80})
        .Add<ParticleSystem>({.sprite = "fx/spark",
                              .burst = 4,
                              .rate = 70,
                              .lifetime = {0.3f, 0.6f},
                              .speed = {250, 650},
                              .size = {30, 70},
                              .direction = {155, 205},
                              .endScale = 0.2f,
                              .colors = {Color{}, kit::kPaleGold, kit::kGold},
                              .capacity = 80});
}

Node& AddHardMarker(Node& parent) {
    const auto plate = kit::Picture(parent, "hardLevelBottomObject", "ui/badge")
                           .At(anchor::kCenter, {0, -226})
                           .Sized({330, 62})
                           .Hidden();
    // The label sits 16 right of the middle to make room for the flame on the left end.
    kit::Text(plate, "label", LocalizationContents::HARD_LEVEL, kit::Outlined(kit::kCaption, kit::Coral))
        .At(anchor::kCenter, {16, 2})
        .Sized({250, 52});
    kit::Icon(plate, "icon", "icon/flame", 76).At(anchor::kLeft, {22, 8});
    return plate;
}

}  // namespace

kit::Piece<BoardContainer3> BuildBoardView(Node& parent) {
    Node& node = parent.AddChild("BoardContainer3").Sized(level_layout::kBoardSize);
    BoardContainer3::Setup parts;
    kit::Picture(node, "glow", "board/glow");
    // Added before the frame, so that the frame covers the plate where the two overlap.
    parts.category = AddCategory(node);
    kit::Picture(node, "frame", "board/frame");
    for (int cell = 0; cell < board::kCells; ++cell) {
        kit::Picture(node, "", "board/tile_empty").At(anchor::kCenter, PlaceOf(cell));
    }
    parts.outline = AddOutline(node);
    parts.hardLevelBottomObject = AddHardMarker(node);
    // The overlay comes after the sockets' parent and so dims them. The temporary parent comes
    // after the overlay, so a socket moved into it stands out undimmed.
    parts.socketParent = node.AddChild("socketParent");
    parts.fadedOverlay = AddOverlay(node);
    parts.tempSocketParentToHighlight = node.AddChild("tempSocketParentToHighlight");
    parts.quoteRevealEffect = AddRevealEffect(node).Hidden();
    // Sockets are appended in cell order, so the position in `letterSockets` equals the socket's
    // own `index`. This loop needs `socketParent` to be set already.
    for (int cell = 0; cell < board::kCells; ++cell) {
        parts.letterSockets.emplace_back(AddSocket(*parts.socketParent, cell));
    }
    return node.Add<BoardContainer3>(std::move(parts));
}

}  // namespace quorvex::scenes

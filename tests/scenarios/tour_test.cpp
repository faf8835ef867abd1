#include "drive/tour/tour.h"

#include <cstdlib>

#include "core/ui/top_banner.h"
#include "core/ui/top_layer_notch_adjust.h"
#include "level_ui/hud/currency_animator.h"
#include "level_ui/hud/life_indicator.h"
#include "scenarios/scenario.h"

namespace quorvex::test {
namespace {

using core::TopLayerNotchAdjust;

constexpr float kSmallestTouchTarget = 132, kSmallestText = 30, kGapBetweenNeighbours = 24, kScreenMargin = 36,
                kTolerance = 1, kFaintestVisible = 0.02f;

struct Display {
    const char* name;
    glm::ivec2 size;
    int notchPixels;
    const char* locale;
};

bool Contains(const drive::UiNode& node, std::string_view part) {
    return node.path.find(part) != node.path.npos;
}

/// The screen as it would be if the banner let touches through, so that what it covers still counts as tappable.
std::vector<drive::UiNode> UiWithoutBanner(drive::Driver& game) {
    Node* banner = App().scenes.Tree().Find("BannerAd");
    if (banner) banner->Get<Canvas>()->visible = false;
    auto nodes = game.Ui();
    if (banner) banner->Get<Canvas>()->visible = true;
    return nodes;
}

/// The labels of the drum turn away from the player with its bands, as a picture does.
bool IsPicture(const drive::UiNode& node) {
    return Contains(node, "/SlotwheelController/");
}

bool IsBackdrop(const drive::UiNode& node) {
    return node.rect.Size().y / App().screen.Scale() > Screen::kDesignSize.y / 2;
}

/// Keys, cells, tabs and the entries of a drop-down list are built to stand edge to edge.
bool StandsInARow(const drive::UiNode& node) {
    return Contains(node, "/Key_") || Contains(node, "/Socket_") || Contains(node, "/Tab_") ||
           Contains(node, "/Option_");
}

/// The currency of a counter of the HUD, or of the copy that a popup brings, that the node belongs to; empty for
/// anything else.
std::string_view CurrencyOf(const drive::UiNode& node) {
    for (const std::string_view counter : {"/lifeIndicator/", "/gemIndicator/", "/moneyIndicator/"}) {
        if (Contains(node, counter)) return counter;
    }
    return {};
}

/// What a counter shows, as opposed to its button.
std::string_view CounterOf(const drive::UiNode& node) {
    return node.isControl ? std::string_view() : CurrencyOf(node);
}

bool SameCounter(const drive::UiNode& counter, const drive::UiNode& other) {
    const std::string_view currency = CounterOf(counter);
    const auto prefix = std::string_view(counter.path).substr(0, counter.path.find(currency) + currency.size());
    return other.path.starts_with(prefix);
}

void ExpectReadableText(const std::vector<drive::UiNode>& nodes) {
    for (const drive::UiNode& node : nodes) {
        if (node.isControl || IsPicture(node)) continue;
        EXPECT_GE(node.textSize / App().screen.Scale(), kSmallestText - kTolerance)
            << node.path << " is drawn too small: " << node.text;
    }
}

std::string_view ParentOf(const drive::UiNode& node) {
    return std::string_view(node.path).substr(0, node.path.rfind('/'));
}

Rect InDesign(const Rect& rect) {
    return {rect.min / App().screen.Scale(), rect.max / App().screen.Scale()};
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

struct Gap {
    float size;
    /// Side by side, rather than one above the other.
    bool inRow;
};

bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::greaterThan(a.Intersect(b).Size(), Vec2{0}));
}

/// Between two rectangles side by side, or one above the other, and less than nothing where they overlap; nothing
/// when they are neither.
std::optional<Gap> GapBetween(const Rect& a, const Rect& b) {
    const Vec2 overlap = a.Intersect(b).Size(), smaller = glm::min(a.Size(), b.Size());
    if (overlap.y >= smaller.y / 2) return Gap{-overlap.x, true};
    if (overlap.x >= smaller.x / 2) return Gap{-overlap.y, false};
    return std::nullopt;
}

/// Tappable neighbours side by side, or one above the other in a column of their own, keep a gap that a finger can
/// find between the least that they are touched by. The counters stand close in their strip, but from anything else
/// all that they paint keeps the gap too, an icon that overhangs or swells.
void ExpectRoomBetweenNeighbours(const std::vector<drive::UiNode>& nodes) {
    std::vector<const drive::UiNode*> controls;
    for (const drive::UiNode& node : nodes) {
        if (node.tappable && !IsBackdrop(node) && !StandsInARow(node)) controls.push_back(&node);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const drive::UiNode &a = *controls[i], &b = *controls[j];
            const Rect aTouched = InDesign(a.target), bTouched = InDesign(b.target);
            const auto touched = GapBetween(aTouched, bTouched);
            if (!touched || Overlap(aTouched, bTouched) || (!touched->inRow && ParentOf(a) != ParentOf(b))) continue;
            EXPECT_GE(touched->size, kGapBetweenNeighbours - kTolerance)
                << a.path << " and " << b.path << " are " << touched->size << " apart";
            if (CurrencyOf(a).empty() == CurrencyOf(b).empty()) continue;
            const auto painted = GapBetween(InDesign(Union(a.target, a.art)), InDesign(Union(b.target, b.art)));
            if (!painted) continue;
            EXPECT_GE(painted->size, kGapBetweenNeighbours - kTolerance)
                << "what " << a.path << " and " << b.path << " paint is " << painted->size << " apart";
        }
    }
}

bool IsKeyOrCell(const drive::UiNode& node) {
    return Contains(node, "/Key_") || Contains(node, "/Socket_");
}

/// Keys and cells are smaller than a finger and stand close to each other, but the touch between them and any other
/// neighbour keeps at least the room that their art leaves.
void ExpectTouchesApartAsDrawn(const std::vector<drive::UiNode>& nodes) {
    std::vector<const drive::UiNode*> keys, others;
    for (const drive::UiNode& node : nodes) {
        if (!node.tappable || IsBackdrop(node)) continue;
        if (IsKeyOrCell(node)) {
            keys.push_back(&node);
        } else if (!StandsInARow(node)) {
            others.push_back(&node);
        }
    }
    for (const drive::UiNode* key : keys) {
        for (const drive::UiNode* other : others) {
            const auto drawn = GapBetween(InDesign(key->drawn), InDesign(other->drawn));
            const auto touched = GapBetween(InDesign(key->rect), InDesign(other->rect));
            if (!drawn || !touched) continue;
            EXPECT_GE(touched->size, std::min(drawn->size, kGapBetweenNeighbours) - kTolerance)
                << key->path << " and " << other->path << " are touched " << touched->size << " apart, but drawn "
                << drawn->size << " apart";
        }
    }
}

bool LiesUnder(const Node& node, const Node& holder) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above == &holder) return true;
    }
    return false;
}

/// Play is the one large green shape: while it can be pressed, no picture lies on it but those of its own, such as
/// its tag.
void ExpectNothingOverPlay(const std::vector<drive::UiNode>& nodes) {
    const auto play = std::ranges::find_if(
        nodes, [](const drive::UiNode& node) { return node.tappable && node.Matches("playButton"); });
    if (play == nodes.end()) return;
    Composition composition;
    composition.Gather(App().scenes.Tree());
    const Node* own = nullptr;
    for (const auto& [component, context] : composition.Items()) {
        const Node& node = component->GetNode();
        if (!own) {
            if (dynamic_cast<const Control*>(component) && node.Path() == play->path) own = node.Parent();
            continue;
        }
        const auto* image = dynamic_cast<const Image*>(component);
        if (!image || context.alpha * image->color.a <= kFaintestVisible || LiesUnder(node, *own)) continue;
        const Rect painted = (App().screen.ToWindow() * context.placement.toWorld)
                                 .Bounds(image->Painted(context.placement.rect))
                                 .Intersect(play->drawn);
        EXPECT_TRUE(painted.Empty()) << node.Path() << " lies on Play";
    }
}

bool IsTab(const drive::UiNode& node) {
    return node.isControl && Contains(node, "/TabGroup/Tab_");
}

/// All that the tab bar paints, its raised tab included.
std::optional<Rect> TabBarOf(const std::vector<drive::UiNode>& nodes) {
    const auto firstTab = std::ranges::find_if(nodes, IsTab);
    if (firstTab == nodes.end()) return std::nullopt;
    Rect bar = firstTab->art;
    for (const drive::UiNode& tab : nodes | std::views::filter(IsTab)) bar = Union(bar, Union(tab.drawn, tab.art));
    return bar;
}

/// The tab bar is drawn over the menu's pages, and grows on a display with a cut-out: what a page shows, such as the
/// end of a list, stays above all that the bar paints.
void ExpectNothingUnderTabBar(const std::vector<drive::UiNode>& nodes) {
    const auto bar = TabBarOf(nodes);
    if (!bar) return;
    for (const drive::UiNode& node : std::ranges::subrange(nodes.begin(), std::ranges::find_if(nodes, IsTab))) {
        if (IsBackdrop(node) || !Overlap(node.shown, *bar)) continue;
        ADD_FAILURE() << node.path << " lies under the tab bar, " << InDesign(node.shown).max.y - InDesign(*bar).min.y
                      << " into it";
    }
}

/// The list that a name in a table belongs to: it holds the name's row, or the copy of the player's own row that is
/// pinned to its edge.
std::string_view TableOf(const drive::UiNode& name) {
    const auto parent = [](std::string_view path) { return path.substr(0, path.rfind('/')); };
    const std::string_view table = parent(parent(name.path));
    return table.ends_with("TopRow") || table.ends_with("BottomRow") ? parent(table) : table;
}

/// The names down a table are of one size, so that none looks more important than another.
void ExpectOneNameSizeInATable(const std::vector<drive::UiNode>& nodes) {
    std::map<std::string_view, float> sizeOf;
    for (const drive::UiNode& node : nodes) {
        if (!node.Matches("playerName")) continue;
        const std::string_view table = TableOf(node);
        const float size = node.textSize / App().screen.Scale();
        const auto [first, isNew] = sizeOf.try_emplace(table, size);
        EXPECT_TRUE(isNew || std::abs(first->second - size) < kTolerance)
            << node.path << " is written at " << size << ", another name of its table at " << first->second;
    }
}

/// A screen says a thing once: a sentence of several words is not written twice.
void ExpectNothingSaidTwice(const std::vector<drive::UiNode>& nodes) {
    constexpr auto kFewestWords = 3;
    std::set<std::string_view> said;
    for (const drive::UiNode& node : nodes) {
        if (node.isControl || std::ranges::count(node.text, ' ') + 1 < kFewestWords) continue;
        EXPECT_TRUE(said.insert(node.text).second) << node.path << " says again: " << node.text;
    }
}

/// Whether a touch would reach the control that holds the label, or would be caught by a veil over it.
bool IsUnveiled(const std::vector<drive::UiNode>& nodes, const drive::UiNode& label) {
    const auto holder = std::ranges::find_if(
        nodes, [&](const drive::UiNode& node) { return node.isControl && label.path.starts_with(node.path + "/"); });
    return holder != nodes.end() && holder->reachable;
}

/// Nothing lies on a counter that is in view; nor do two counters of different currencies cross, even beneath a
/// veil. A popup's gem counter may lie on the HUD's, whose place it takes.
void ExpectCountersInView(const std::vector<drive::UiNode>& nodes) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const drive::UiNode& counter = nodes[i];
        if (CounterOf(counter).empty()) continue;
        const bool veiled = !IsUnveiled(nodes, counter);
        for (std::size_t j = i + 1; j < nodes.size(); ++j) {
            const drive::UiNode& other = nodes[j];
            if (SameCounter(counter, other) || counter.rect.Intersect(other.rect).Empty()) continue;
            const bool sameCurrency = CounterOf(other) == CounterOf(counter);
            const bool inItsPlace =
                glm::all(glm::lessThan(glm::abs(other.rect.Center() - counter.rect.Center()), Vec2{2}));
            if (CounterOf(other).empty() ? !veiled : !(sameCurrency && inItsPlace)) {
                ADD_FAILURE() << other.path << " covers " << counter.path;
            }
        }
    }
}

/// The counters that swell when their amounts change: the HUD's, their copies on popups, and a level's score.
bool IsCounter(const Node& node) {
    constexpr std::string_view kCounters[] = {"lifeIndicator", "gemIndicator", "moneyIndicator", "LevelScore"};
    return std::ranges::find(kCounters, node.name) != std::end(kCounters);
}

/// The counter that a node is part of, or null.
const Node* CounterAbove(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (IsCounter(*above)) return above;
    }
    return nullptr;
}

/// Where a text's letters lie, from its baseline's descent to its capitals' tops, in the node's own units.
Rect LettersOf(Label& label) {
    const TextLayout& layout = label.Layout();
    Rect letters;
    for (const TextLayout::Mark& mark : layout.Marks()) {
        const Vec2 descent{0, layout.FontSize() / 4};
        const Rect box{mark.origin - descent, mark.origin + Vec2{mark.advance, layout.CapitalHeight()}};
        letters = letters.Empty() ? box : Union(letters, box);
    }
    return letters;
}

/// Where a text's letters or an image's picture lie in the world, when it can be seen at all; empty for all else.
Rect SeenInWorld(UiComponent& component, const UiContext& context) {
    if (auto* label = dynamic_cast<Label*>(&component); label && label->color.a * context.alpha > kFaintestVisible) {
        return context.placement.toWorld.Bounds(LettersOf(*label));
    }
    if (const auto* image = dynamic_cast<const Image*>(&component);
        image && image->color.a * context.alpha > kFaintestVisible) {
        return context.placement.toWorld.Bounds(image->Painted(context.placement.rect));
    }
    return {};
}

/// In pixels, as far as its clip lets it show.
Rect OnScreen(Rect world, const UiContext& context) {
    if (context.clip) world = world.Intersect(*context.clip);
    return world.Empty() ? Rect{} : App().screen.ToWindow().Bounds(world);
}

/// What the player reads or taps, in pixels where its clip lets it show: the letters of a text, the pictures of a
/// control, and a plate that holds a text. Empty for scenery, light and all else.
Rect ReadOrTapped(UiComponent& component, const UiContext& context) {
    Node& node = component.GetNode();
    if (dynamic_cast<const Image*>(&component) && !Input::ControlFor(&node) && !node.GetInChildren<Label>()) return {};
    const Rect world = SeenInWorld(component, context);
    // Larger than the stage, such as the light on a veil, it is scenery even on a button.
    if (world.Empty() || glm::any(glm::greaterThan(world.Size(), App().screen.Stage().Size()))) return {};
    return OnScreen(world, context);
}

bool CoversStage(const UiComponent& component, const UiContext& context) {
    const auto* image = dynamic_cast<const Image*>(&component);
    if (!image || image->color.a * context.alpha <= kFaintestVisible) return false;
    const Rect painted = context.placement.toWorld.Bounds(image->Painted(context.placement.rect));
    const Rect stage = App().screen.Stage();
    return glm::all(glm::lessThanEqual(painted.min, stage.min + kTolerance)) &&
           glm::all(glm::greaterThanEqual(painted.max, stage.max - kTolerance));
}

/// Both lie under a node that is scaled, as a popup is on its way in and out: their gap is kept in its units, and
/// shrinks with it on the screen.
bool ScaledTogether(const Node& a, const Node& b) {
    for (const Node* above = a.Parent(); above; above = above->Parent()) {
        if (above->scale != Vec2{1} && LiesUnder(b, *above)) return true;
    }
    return false;
}

/// All that a counter paints, the icon that overhangs its pill and swells too, keeps the gap between neighbours from
/// what the player reads or taps beside it, other counters included. What lies on its middle or under it, and what
/// flies to it, are not beside it; nor is anything beneath the frontmost picture that covers the stage, such as a veil.
/// With `moving`, only the pairs of which it holds one or both are watched, less those that it scales together.
void ExpectRoomAroundCounters(const Node* moving = nullptr) {
    Composition composition;
    composition.Gather(App().scenes.Tree());
    std::map<const Node*, Rect> counters;
    std::vector<std::pair<const Node*, Rect>> others;
    for (const auto& [component, context] : composition.Items()) {
        const Node& node = component->GetNode();
        if (CoversStage(*component, context)) {
            counters.clear();
            others.clear();
            continue;
        }
        if (node.GetInParents<level_ui::CurrencyAnimator>()) continue;
        if (const Node* counter = CounterAbove(node)) {
            if (!dynamic_cast<const Image*>(component)) continue;
            const Rect painted = App().screen.ToWindow().Bounds(SeenInWorld(*component, context));
            if (painted.Empty()) continue;
            Rect& whole = counters[counter];
            whole = whole.Empty() ? painted : Union(whole, painted);
        } else if (const Rect painted = ReadOrTapped(*component, context); !painted.Empty()) {
            others.emplace_back(&node, painted);
        }
    }
    const auto expectRoom = [moving](const Node& counter, const Rect& whole, const Node& other, const Rect& painted) {
        if (moving && ((!LiesUnder(counter, *moving) && !LiesUnder(other, *moving)) || ScaledTogether(counter, other)))
            return;
        const Vec2 middle = whole.Center();
        const bool onIt =
            glm::all(glm::lessThanEqual(painted.min, middle)) && glm::all(glm::lessThan(middle, painted.max));
        const auto gap = GapBetween(InDesign(whole), InDesign(painted));
        if (onIt || !gap) return;
        EXPECT_GE(gap->size, kGapBetweenNeighbours - kTolerance)
            << "what " << counter.Path() << " paints is " << gap->size << " from " << other.Path();
    };
    for (auto counter = counters.begin(); counter != counters.end(); ++counter) {
        for (const auto& [node, painted] : others) expectRoom(*counter->first, counter->second, *node, painted);
        for (auto other = std::next(counter); other != counters.end(); ++other) {
            expectRoom(*counter->first, counter->second, *other->first, other->second);
        }
    }
}

/// The heart of the lives stands taller than its pill and holds their count, whose letters lie well inside it.
void ExpectCountInsideHeart() {
    Composition composition;
    composition.Gather(App().scenes.Tree());
    std::map<const Node*, Rect> painted;
    for (const auto& [component, context] : composition.Items()) {
        const Node& node = component->GetNode();
        if (!node.GetInParents<level_ui::LifeIndicator>()) continue;
        painted[&node] = InDesign(App().screen.ToWindow().Bounds(SeenInWorld(*component, context)));
    }
    for (const auto& [node, count] : painted) {
        if (node->name != "currencyText" || node->Parent()->name != "icon") continue;
        // The count lies on the heart, which lies in its swell on the pill.
        const auto heartAt = painted.find(node->Parent()), pillAt = painted.find(node->Parent()->Parent()->Parent());
        if (heartAt == painted.end() || pillAt == painted.end()) continue;
        const Rect &heart = heartAt->second, &pill = pillAt->second;
        EXPECT_GT(heart.Size().y, pill.Size().y)
            << "the heart is " << heart.Size().y << " high on a pill of " << pill.Size().y;
        const Rect inside{heart.min + heart.Size() / 8.f, heart.max - heart.Size() / 8.f};
        EXPECT_EQ(count.Intersect(inside), count) << "the count of lives covers its heart";
    }
}

/// The copy of a table's own row that is pinned to the edge that the row left by, or null.
const Node* PinnedSlotAbove(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (above->name == "playerTopRow" || above->name == "playerBottomRow") return above;
    }
    return nullptr;
}

/// The copy of the player's own row that is pinned to an edge of a table hides what lies beneath it out to that edge,
/// or to the tab bar: nothing of the rows that scroll behind it, nor of the picture on the table's ground, shows beyond
/// it. What covers the whole row, such as the ground, lies behind it rather than beyond.
void ExpectNothingBeyondPinnedRow(const std::vector<drive::UiNode>& nodes) {
    const float end = TabBarOf(nodes).value_or(Rect{{}, App().screen.PixelSize()}).min.y;
    Composition composition;
    composition.Gather(App().scenes.Tree());
    std::vector<std::pair<const Node*, Rect>> beneath;
    for (const auto& [component, context] : composition.Items()) {
        const Node& node = component->GetNode();
        const Rect shown = OnScreen(SeenInWorld(*component, context), context);
        if (shown.Empty()) continue;
        const Node* slot = PinnedSlotAbove(node);
        if (!slot) {
            beneath.emplace_back(&node, shown);
            continue;
        }
        if (node.name != "rowBGImage") continue;
        const bool atBottom = slot->name == "playerBottomRow";
        for (const auto& [under, area] : beneath) {
            const bool behind = glm::all(glm::lessThanEqual(area.min, shown.min + kTolerance)) &&
                                glm::all(glm::greaterThanEqual(area.max, shown.max - kTolerance));
            if (behind || area.max.x <= shown.min.x || shown.max.x <= area.min.x) continue;
            const float beyond = atBottom ? std::min(area.max.y, end) - shown.max.y : shown.min.y - area.min.y;
            EXPECT_LE(beyond / App().screen.Scale(), kTolerance)
                << under->Path() << " shows " << beyond / App().screen.Scale() << " beyond the pinned own row";
        }
    }
}

/// Where lives are sold, the player sees how many are left and when the next one comes.
void ExpectLivesOverPopup(drive::Driver& game, const std::vector<drive::UiNode>& nodes) {
    const auto popups = game.State()["popups"];
    if (popups.empty() || popups.back() != "NotEnoughLifePopup") return;
    EXPECT_TRUE(std::ranges::any_of(nodes, [&](const drive::UiNode& node) {
        return CounterOf(node) == "/lifeIndicator/" && IsUnveiled(nodes, node);
    })) << "the lives lie beneath the veil";
}

/// What a level shows beneath the board keeps the screen's margin below it; only the keyboard may run nearer the edge.
void ExpectBottomMargin(const Screen& screen, const std::vector<drive::UiNode>& nodes) {
    for (const drive::UiNode& node : nodes) {
        if (!Contains(node, "/BottomLevelUI/") || Contains(node, "/Key_") || IsBackdrop(node)) continue;
        if (node.isControl && !node.tappable) continue;
        const float bottom = (node.isControl ? node.drawn : node.rect).max.y;
        EXPECT_GE((screen.PixelSize().y - bottom) / screen.Scale(), kScreenMargin - kTolerance)
            << node.path << " lies too near the bottom edge";
    }
}

void ExpectSoundLayout(drive::Driver& game, const std::vector<drive::UiNode>& nodes) {
    const Screen& screen = game.Host().screen;
    const bool bannerShows = core::TopBanner::IsOn() && game.CanTap("bannerButton");
    const float covered = bannerShows ? TopLayerNotchAdjust::SafeDistanceFromTopAfterBannerAndNotch()
                                      : TopLayerNotchAdjust::SafeDistanceFromTopAfterNotch();
    for (const drive::UiNode& node : nodes) {
        EXPECT_FALSE(node.overflows) << node.path << " does not fit: " << node.text;
        const Vec2 size = node.rect.Size() / screen.Scale();
        if (!node.tappable || IsBackdrop(node)) continue;
        EXPECT_GE(node.rect.min.y / screen.Scale(), covered - kTolerance) << node.path << " is covered";
        if (IsKeyOrCell(node)) continue;
        EXPECT_GE(std::min(size.x, size.y), kSmallestTouchTarget - kTolerance) << node.path << " is too small";
    }
    ExpectReadableText(nodes);
    ExpectNothingSaidTwice(nodes);
    ExpectRoomBetweenNeighbours(nodes);
    ExpectTouchesApartAsDrawn(nodes);
    ExpectNothingOverPlay(nodes);
    ExpectNothingUnderTabBar(nodes);
    ExpectOneNameSizeInATable(nodes);
    ExpectBottomMargin(screen, nodes);
    ExpectCountersInView(nodes);
    ExpectRoomAroundCounters();
    ExpectCountInsideHeart();
    ExpectNothingBeyondPinnedRow(nodes);
    ExpectLivesOverPopup(game, nodes);
}

/// Whatever the keyboard is asked for, its keys stay where they were: only their looks change.
class KeyPlaces {
public:
    void ExpectUnmoved(const std::vector<drive::UiNode>& nodes) {
        for (const drive::UiNode& node : nodes) {
            if (!node.isControl || !Contains(node, "/Key_")) continue;
            const auto [place, isNew] = places.try_emplace(node.path, node.rect);
            EXPECT_TRUE(isNew || glm::all(glm::lessThan(glm::abs(place->second.min - node.rect.min), Vec2{kTolerance})))
                << node.path << " has moved";
        }
    }

private:
    std::map<std::string, Rect> places;
};

/// With QUORVEX_TOUR_SHOTS naming a folder, every stop is saved there as a picture; QUORVEX_TOUR_LOCALE sets the
/// language of all displays.
class Tour : public testing::TestWithParam<Display> {};

TEST_P(Tour, EveryScreenFitsAndCanBeTouched) {
    const Display& display = GetParam();
    const char* shots = std::getenv("QUORVEX_TOUR_SHOTS");
    const char* locale = std::getenv("QUORVEX_TOUR_LOCALE");
    Phone phone;
    phone.options.host.screenSize = display.size;
    phone.options.host.notchPixels = display.notchPixels;
    phone.options.locale = locale ? locale : display.locale;

    for (const drive::TourLeg& leg : drive::TourLegs()) {
        int stops = 0;
        KeyPlaces keys;
        const auto visit = [&](std::string_view stop, drive::Driver& game) {
            const auto name =
                fmt::format("{}-{}-{}-{:02}-{}", display.name, phone.options.locale, leg.name, ++stops, stop);
            SCOPED_TRACE(name);
            const auto nodes = UiWithoutBanner(game);
            ExpectSoundLayout(game, nodes);
            keys.ExpectUnmoved(nodes);
            EXPECT_EQ(game.State()["faults"], 0);
            if (shots) game.Shot(std::filesystem::path(shots) / (name + ".png"));
        };
        // A popup swells past its size as it opens and as it closes, and brings the gem counter.
        const auto watch = [&](std::string_view passage, drive::Driver&) {
            SCOPED_TRACE(fmt::format("{}-{}-{}, after stop {}, {}", display.name, phone.options.locale, leg.name, stops,
                                     passage));
            ExpectRoomAroundCounters(App().scenes.Tree().Find("PopUpGroup"));
        };
        EXPECT_NO_THROW(drive::TakeTour(leg, phone.options, visit, {}, watch)) << leg.name << ", after stop " << stops;
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, Tour,
                         testing::Values(Display{"Phone", {540, 960}, 0, "tr"},
                                         Display{"Notched", {540, 1200}, 60, "en"},
                                         Display{"Tablet", {768, 1024}, 0, "tr"},
                                         Display{"Desktop", {1280, 720}, 0, "en"}),
                         [](const auto& display) { return display.param.name; });

}  // namespace
}  // namespace quorvex::test

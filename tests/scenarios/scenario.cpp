#include "scenarios/scenario.h"

#include <fmt/ranges.h>

namespace quorvex::test {
namespace {

// Listing the screen costs many frames' worth of time, so conditions are looked at less often than every frame.
constexpr double kGlanceSeconds = 0.1;
constexpr std::size_t kLogLinesShown = 15;

}  // namespace

Phone::Phone() {
    options.host.dataDir = folder.Path();
    options.host.now = drive::Driver::kDefaultNow;
    options.host.errorsToTerminal = false;
}

Phone::~Phone() {
    Quit();
}

void Phone::Start() {
    Quit();
    driver.emplace(options);
}

void Phone::StartToMenu() {
    Start();
    WaitForTappable("playButton");
}

void Phone::Quit() {
    if (!driver) return;
    CollectLog();
    if (!driver->HasQuit()) options.host.now = driver->Host().clock.UtcNow();
    driver.reset();
    // The engine's words for a fault, whether or not what was thrown is a standard exception.
    const auto fault = testing::AnyOf(testing::StartsWith("Exception in"), testing::StartsWith("Unknown exception in"));
    EXPECT_THAT(logLines, testing::Each(testing::Not(fault)));
}

void Phone::Kill() {
    namespace fs = std::filesystem;
    // Every frame commits its writes before the next one begins, so the folder as it stands is what a kill leaves.
    const TempDir left;
    fs::copy(folder.Path(), left.Path(), fs::copy_options::recursive);
    Quit();
    for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
    fs::copy(left.Path(), folder.Path(), fs::copy_options::recursive);
}

void Phone::Prepare(const std::function<void()>& write) {
    Quit();
    const app::Game game(options);
    write();
}

drive::Driver& Phone::Game() {
    if (!driver.value().HasQuit()) driver->Host();
    return *driver;
}

void Phone::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
    for (Game(); !condition(); seconds -= kGlanceSeconds) {
        if (seconds <= 0) Fail(fmt::format("Waited in vain for {}", what));
        Wait(kGlanceSeconds);
    }
}

void Phone::WaitForTappable(std::string_view name, double seconds) {
    WaitFor(
        name, [&] { return Game().CanTap(name); }, seconds);
}

void Phone::Tap(std::string_view name) {
    // A person waits for a control to stop moving, too.
    std::optional<Vec2> last;
    WaitFor(name, [&] {
        const auto node = Game().Find(name);
        const auto before = std::exchange(last, node ? std::optional(node->rect.Center()) : std::nullopt);
        return node && node->tappable && before && glm::distance(*before, *last) < node->rect.Size().y / 8;
    });
    Game().Tap(name);
}

std::string Phone::TextOf(std::string_view name) {
    const auto node = Game().Find(name);
    if (!node) Fail(fmt::format("{} is not on the screen", name));
    return node->text;
}

bool Phone::Logged(std::string_view part) {
    CollectLog();
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(part) != line.npos; });
}

std::vector<std::string> Phone::Overflowing() {
    std::vector<std::string> paths;
    for (const drive::UiNode& node : Game().Ui()) {
        if (node.overflows) paths.push_back(node.path);
    }
    return paths;
}

void Phone::CollectLog() {
    if (!driver) return;
    for (drive::LogLine& line : driver->TakeLog()) logLines.push_back(std::move(line.text));
}

void Phone::Fail(std::string_view problem) {
    std::vector<std::string> tappable;
    for (const drive::UiNode& node : Game().Ui()) {
        if (node.tappable) tappable.push_back(node.path);
    }
    CollectLog();
    const auto lastLines = std::span(logLines).last(std::min(logLines.size(), kLogLinesShown));
    throw std::runtime_error(fmt::format("{}\nState: {}\nTappable: {}\nLog:\n  {}", problem, State().dump(),
                                         fmt::join(tappable, ", "), fmt::join(lastLines, "\n  ")));
}

}  // namespace quorvex::test

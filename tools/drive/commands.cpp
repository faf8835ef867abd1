/*
 * Turns lines of text into calls on a Driver and answers each with one line of JSON. RunCommands
 * reads and trims a line, and Answer splits off its first word, looks that up in kCommands, checks
 * how many words follow and runs the entry's function, which may add fields to the answer. A
 * std::exception thrown on that path becomes an answer with ok false, so a bad command doesn't end
 * the session. DescribeCommands reads the same table, so a new entry there shows up in both the
 * dispatch and the help.
 */
#include "drive/commands.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "core/extensions/text_parsing.h"
#include "engine/base/number_text.h"

namespace quorvex::drive {
namespace {

using Json = nlohmann::ordered_json;

// Ten years of 365 days, 315,360,000 seconds. At 60 frames a second that is about 18.9 billion
// frames, more than 32 bits hold.
constexpr double kLongestTime = 10 * 365 * 24 * 3600.0;
constexpr double kFarthestPixel = 1e5;

/// What follows a command's name.
class Arguments {
public:
    // The text is kept whole as well as split, so that a name, a path or typed text keeps the
    // blanks inside it.
    explicit Arguments(std::string text) : rest(std::move(text)) {
        // Reads the member, since text has been moved from by now.
        std::istringstream stream(rest);
        for (std::string word; stream >> word;) words.push_back(word);
    }

    const std::string& Rest() const { return rest; }
    std::size_t Count() const { return words.size(); }
    double Seconds() const { return Number(0, 0, kLongestTime); }
    // Takes two words in a row as x and y, so a drag reads its points at 0 and 2.
    Vec2 Pixel(std::size_t first) const {
        return {Number(first, -kFarthestPixel, kFarthestPixel), Number(first + 1, -kFarthestPixel, kFarthestPixel)};
    }
    bool Switch() const {
        if (rest != "on" && rest != "off") throw std::invalid_argument("expected on or off");
        return rest == "on";
    }

private:
    double Number(std::size_t index, double min, double max) const {
        const std::string& word = words.at(index);
        const auto value = ToNumber<double>(word);
        // A NaN fails both comparisons and is refused like a number out of range.
        if (value && *value >= min && *value <= max) return *value;
        throw std::invalid_argument(fmt::format("expected a number from {} to {}, but got {}", min, max, word));
    }

    std::string rest;
    std::vector<std::string> words;
};

void AnswerUi(Driver& driver, const Arguments&, Json& answer) {
    // Made an array before the loop, so that a screen with no nodes gives [] and not null.
    Json& nodes = answer["nodes"] = Json::array();
    for (const UiNode& node : driver.Ui()) {
        // Corner and size are rounded apart, so their sum can be a pixel off the rounded far edge:
        // a side from 10.4 that is 20.4 long gives 10 and 20, though it ends at 30.8.
        const glm::ivec2 corner = glm::round(node.rect.min), size = glm::round(node.rect.Size());
        nodes.push_back({{"path", node.path},
                         {"text", node.text},
                         {"rect", {corner.x, corner.y, size.x, size.y}},
                         {"tappable", node.tappable},
                         {"overflows", node.overflows}});
        // Text size is told only for nodes that are not controls, and the touch and art fields
        // only for controls.
        if (!node.isControl) {
            // Keeps one decimal: 17.26 becomes 172.6, then 173, then 17.3.
            nodes.back()["textSize"] = std::round(node.textSize * 10) / 10;
            continue;
        }
        const glm::ivec2 targetCorner = glm::round(node.target.min), targetSize = glm::round(node.target.Size());
        nodes.back()["leastTouchArea"] = {targetCorner.x, targetCorner.y, targetSize.x, targetSize.y};
        const glm::ivec2 artCorner = glm::round(node.art.min), artSize = glm::round(node.art.Size());
        nodes.back()["art"] = {artCorner.x, artCorner.y, artSize.x, artSize.y};
        nodes.back()["reachedByTouch"] = node.reachable;
    }
}

void AnswerLog(Driver& driver, const Arguments&, Json& answer) {
    // TakeLog empties the driver's log, so each message is told once.
    Json& lines = answer["lines"] = Json::array();
    for (const LogLine& line : driver.TakeLog()) lines.push_back({{"level", NameOf(line.level)}, {"text", line.text}});
}

// By the time run is called, the word count is known to lie within the two bounds, both inclusive.
struct Command {
    std::string_view name, usage;
    std::size_t fewestWords, mostWords;
    void (*run)(Driver&, const Arguments&, Json& answer);
};

// Converted to an unsigned type, -1 is the greatest value there is, so the upper bound never
// refuses anything.
constexpr std::size_t kAny = -1;

// The lambdas capture nothing, which lets them turn into plain function pointers. The word count
// picks the kind of tap: "tap playButton" goes by name and "tap 10 20" by pixel, so a name with a
// blank in it is read as two numbers and refused. The entry for quit does nothing, because
// RunCommands ends its loop by itself.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](auto& driver, auto& args, auto&) { driver.Wait(args.Seconds()); }},
    {"ui", "", 0, 0, AnswerUi},
    {"tap", "NAME | X Y", 1, 2,
     [](auto& driver, auto& args, auto&) { args.Count() == 1 ? driver.Tap(args.Rest()) : driver.Tap(args.Pixel(0)); }},
    {"drag", "X1 Y1 X2 Y2", 4, 4, [](auto& driver, auto& args, auto&) { driver.Drag(args.Pixel(0), args.Pixel(2)); }},
    {"type", "TEXT", 1, kAny, [](auto& driver, auto& args, auto&) { driver.Type(args.Rest()); }},
    {"back", "", 0, 0, [](auto& driver, auto&, auto&) { driver.Back(); }},
    {"pause", "SECONDS", 1, 1, [](auto& driver, auto& args, auto&) { driver.Pause(args.Seconds()); }},
    {"online", "on | off", 1, 1, [](auto& driver, auto& args, auto&) { driver.SetOnline(args.Switch()); }},
    {"debug", "OPTION [AMOUNT or TEXT]", 1, kAny, [](auto& driver, auto& args, auto&) { driver.Debug(args.Rest()); }},
    {"shot", "FILE.png", 1, kAny,
     [](auto& driver, auto& args, auto& answer) { answer["drawCalls"] = driver.Shot(args.Rest()); }},
    {"log", "", 0, 0, AnswerLog},
    {"state", "", 0, 0, [](auto& driver, auto&, auto& answer) { answer.update(driver.State()); }},
    {"quit", "", 0, 0, [](auto&, auto&, auto&) {}},
};

// The result owns its characters, so it may be assigned to the very string it was made from.
std::string Trimmed(std::string_view text) {
    return std::string(core::TrimBlanks(text));
}

// The try block covers the whole body. When run throws, the handler builds a new object, so fields
// that were already filled in are dropped.
Json Answer(Driver& driver, const std::string& line) try {
    // With no blank in the line the search gives npos and substr takes all of it. An empty line
    // gives an empty name, which is answered as an unknown command.
    const std::string name = line.substr(0, line.find_first_of(" \t"));
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));

    const Arguments arguments(Trimmed(line.substr(name.size())));
    if (arguments.Count() < command->fewestWords || arguments.Count() > command->mostWords) {
        // Trimmed because an empty usage would leave a blank at the end.
        throw std::invalid_argument(Trimmed(fmt::format("usage: {} {}", name, command->usage)));
    }
    Json answer = {{"ok", true}};
    command->run(driver, arguments, answer);
    return answer;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

}  // namespace

void RunCommands(Driver& driver, std::istream& in, std::ostream& out) {
    // The condition looks at the line just answered before it reads another, so quit gets its
    // answer too. "quit now" has a word too many: it is answered with the usage, and the loop goes
    // on.
    for (std::string line; line != "quit" && std::getline(in, line);) {
        line = Trimmed(line);
        // Bytes that are not valid UTF-8 are replaced, since dump would otherwise throw here,
        // outside the try block of Answer. The flush lets a program at the other end of a pipe
        // read this answer before it sends its next command.
        out << Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line on standard input:";
    for (const Command& command : kCommands) text += fmt::format("\n  {} {}", command.name, command.usage);
    return text;
}

}  // namespace quorvex::drive

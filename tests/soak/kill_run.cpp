#include "soak/kill_run.h"

#include <thread>

#include <fmt/ranges.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "soak/driver_process.h"
#include "soak/player.h"
#include "soak/saves.h"

namespace quorvex::soak {
namespace {

namespace fs = std::filesystem;
using Save = PreferenceFile::Entries;
using Stopwatch = std::chrono::steady_clock;

constexpr int kMovesAfterTheLevel = 40, kMostMoves = 600;
constexpr double kSecondsToTheMenu = 8;
constexpr int kMostWritesLetPass = 6, kLongestWaitForAWriteMs = 200;

fs::path SaveIn(const test::TempDir& folder) {
    return folder / "prefs.sqlite3";
}

/// The backend signs its tokens with a secret of its own making, so of them only the presence can be compared.
Save Read(const fs::path& file) {
    Save save = PreferenceFile(file).Load();
    for (auto& [key, value] : save) {
        if (key.ends_with("Token")) value = {};
    }
    return save;
}

/// Notes each new state of a save that is being written.
class SaveRecorder {
public:
    SaveRecorder(fs::path saveFile, std::vector<Save>& list) : file(std::move(saveFile)), saves(list) { Note(); }

    void Note() {
        if (!watcher && fs::exists(file)) watcher.emplace(file);
        if (watcher && !HasChanged()) return;
        if (Save save = Read(file); saves.empty() || save != saves.back()) saves.push_back(save);
    }

    Task<> NoteEveryFrame() {
        for (;; co_await NextFrame()) Note();
    }

private:
    bool HasChanged() {
        auto row = watcher->Query("PRAGMA data_version");
        row.Step();
        return std::exchange(version, row.Integer(0)) != row.Integer(0);
    }

    fs::path file;
    std::vector<Save>& saves;
    std::optional<SqliteDatabase> watcher;
    std::int64_t version = -1;
};

std::vector<std::string> DifferingKeys(const Save& one, const Save& other) {
    Save different;
    std::ranges::set_symmetric_difference(one, other, std::inserter(different, different.end()));
    std::vector<std::string> keys;
    for (const auto& entry : different) keys.push_back(entry.first);
    return keys;
}

/// Wakes as another process writes to a file, sooner than polling would on a busy machine.
class WriteAlarm {
public:
    explicit WriteAlarm(const fs::path& file) { inotify_add_watch(events, file.c_str(), IN_MODIFY); }
    ~WriteAlarm() { close(events); }
    WriteAlarm(const WriteAlarm&) = delete;
    WriteAlarm& operator=(const WriteAlarm&) = delete;

    /// False if no write came.
    bool Await() const {
        pollfd waiting{.fd = events, .events = POLLIN, .revents = 0};
        inotify_event event;
        return poll(&waiting, 1, kLongestWaitForAWriteMs) > 0 && read(events, &event, sizeof event) > 0;
    }

private:
    int events = inotify_init1(IN_CLOEXEC);
};

void CheckThatTheGameStarts(const test::TempDir& folder, std::uint64_t seed) {
    app::GameOptions options = Handset(folder.Path(), seed).options;
    *options.host.now += 2h;
    drive::Driver driver(options);
    driver.Wait(kSecondsToTheMenu);
    for (const drive::LogLine& line : driver.TakeLog()) {
        if (line.level == LogLevel::Error) throw std::runtime_error("the next start complains: " + line.text);
    }
}

}  // namespace

Tally KillRun::Run(int kills) {
    PrepareSave(Handset(prepared.Path(), seed).options);
    Rehearse();
    for (int kill = 0; kill < kills; ++kill) {
        const test::TempDir folder;
        fs::copy(prepared.Path(), folder.Path());
        const std::size_t step = PickStep();
        KillDuring(step, folder);
        CheckSave(steps[step], folder);
        CheckThatTheGameStarts(folder, seed);
        ++tally["kills"];
    }
    return tally;
}

void KillRun::Rehearse() {
    const test::TempDir folder;
    fs::copy(prepared.Path(), folder.Path());
    SaveRecorder recorder(SaveIn(folder), saves);
    Tally unused;
    Referee referee(unused);
    Handset handset(folder.Path(), seed);
    auto began = Stopwatch::now();
    handset.afterCommand = [&](const std::string& command) {
        recorder.Note();
        referee.Look();
        steps.push_back({.command = command == Handset::kStarted ? "" : command,
                         .duration = Stopwatch::now() - began,
                         .firstSave = steps.empty() ? 0 : steps.back().lastSave,
                         .lastSave = saves.size() - 1});
        began = Stopwatch::now();
    };
    handset.Start();
    StartTask(App().lifetime, recorder.NoteEveryFrame());

    Player player(handset, dice.Next());
    for (int moves = 0; moves < kMostMoves && referee.LevelsFinished() == 0; ++moves) player.Move();
    for (int moves = 0; moves < kMovesAfterTheLevel; ++moves) {
        player.Move();
        if (dice.Chance(10)) handset.Pause(60);
    }
}

// Most commands save nothing, so most kills are aimed at those that do.
std::size_t KillRun::PickStep() {
    const bool aimed = dice.Chance(80);
    for (;;) {
        const std::size_t step = dice.Range(0, static_cast<int>(steps.size()));
        if (!aimed || steps[step].lastSave > steps[step].firstSave) return step;
    }
}

void KillRun::KillDuring(std::size_t step, const test::TempDir& folder) {
    // Outlives the process, because closing it takes long enough for the write to finish.
    std::optional<WriteAlarm> alarm;
    const DriverProcess process({"--data-dir", folder.Path(), "--seed", std::to_string(seed)});
    for (std::size_t next = 1; next <= step; ++next) {
        // The process says nothing of having started, but it answers no sooner.
        process.Send(next == 1 ? "wait 0" : steps[next - 1].command);
        process.AwaitAnswer();
    }
    alarm.emplace(folder / "prefs.sqlite3-wal");
    if (step > 0) process.Send(steps[step].command);
    if (steps[step].lastSave == steps[step].firstSave || dice.Chance(30)) {
        return std::this_thread::sleep_for(steps[step].duration * dice.Range(0.f, 1.f));
    }

    // A write is a tiny part of its command, and chance alone would hardly ever land in one.
    for (int writes = dice.Range(0, kMostWritesLetPass); alarm->Await() && writes > 0;) --writes;
}

void KillRun::CheckSave(const Step& step, const test::TempDir& folder) {
    // From a copy, so that it is the game itself that meets what the kill left behind.
    const test::TempDir copy;
    fs::copy(folder.Path(), copy.Path());
    const Save left = Read(SaveIn(copy));
    for (std::size_t save = step.firstSave; save <= step.lastSave; ++save) {
        if (left != saves[save]) continue;
        if (step.lastSave > step.firstSave)
            ++tally[save == step.firstSave ? "kills before a save" : "kills after a save"];
        return;
    }
    throw std::runtime_error(fmt::format(
        "a kill during \"{}\" left a save that differs from the old in {} and from the new in {}", step.command,
        DifferingKeys(left, saves[step.firstSave]), DifferingKeys(left, saves[step.lastSave])));
}

}  // namespace quorvex::soak

/*
 * Plays the game through scripted stretches several times over, boils the replays down to one
 * median cost for each frame, and enters the worst figures on a scorecard. A measurement owns its
 * scratch folder and its meter; the driver's stops call back into it, and the callback takes the
 * frames gathered since the stop before. The resulting moments pass through the median, are
 * printed if details are wanted, and are then judged one by one or joined together. Only
 * milliseconds are medians: draw calls and allocations are those of the first replay.
 */
#include "bench/frames.h"

#include <algorithm>

#include "bench/cpu_time.h"
#include "bench/frame_meter.h"
#include "bench/plays.h"
#include "bench/scratch_folder.h"
#include "drive/tour/tour.h"

namespace quorvex::bench {
namespace {

using drive::Driver;
using drive::Tourist;
using Moments = std::vector<Moment>;

constexpr double kMostP99Milliseconds = 1, kMostLoadMilliseconds = 8, kLeastTimesRealTime = 200;
constexpr int kMostDrawCalls = 20, kFramesAtAStop = 200;

// Matches frames across replays by position, so every replay must have at least the moments and
// frames of the first; at() throws if one falls short. The count must be at least 1. Costs of 1.2,
// 0.9 and 5.0 ms sort to 0.9, 1.2, 5.0, and costs[3 / 2] gives 1.2, so one slow replay does not
// show. An even count takes the upper of the middle two.
Moments MedianOfReplays(int count, const std::function<Moments()>& play) {
    std::vector<Moments> replays(count);
    std::ranges::generate(replays, play);
    Moments moments = replays.front();
    std::vector<double> costs(count);
    for (std::size_t moment = 0; moment < moments.size(); ++moment) {
        for (std::size_t index = 0; Frame & frame : moments[moment].frames) {
            for (int i = 0; i < count; ++i) costs[i] = replays[i].at(moment).frames.at(index).milliseconds;
            std::ranges::sort(costs);
            frame.milliseconds = costs[count / 2];
            ++index;
        }
    }
    return moments;
}

Moments MeasurePlay(void (*play)(Tourist&)) {
    const ScratchFolder data;
    // Declared before the tourist and so destroyed after it, since the meter has to outlive the
    // driver's last frame. The folder above goes last of all.
    FrameMeter meter;
    Moments moments;
    const auto note = [&](std::string_view stop, Driver&) {
        // Takes the frames even at an unnamed stop, for otherwise they would count towards the
        // next named one.
        Moment moment = meter.Take(std::string(stop));
        if (!stop.empty()) moments.push_back(std::move(moment));
    };
    Tourist tourist(BenchGame(data.path), note, [&](Driver& game) { meter.Watch(game); });
    PrepareVeteran(tourist);
    play(tourist);
    return moments;
}

/// One moment for each stop, and a last one for all that lies between them.
Moments MeasureLeg(const drive::TourLeg& leg) {
    const ScratchFolder data;
    FrameMeter meter;
    Moments moments;
    Moment way{fmt::format("{}, on the move", leg.name)};
    const auto stand = [&](std::string_view stop, Driver& game) {
        // Empties the meter of the frames that led here before the standing ones are run, so that
        // the two never mix.
        std::ranges::copy(meter.Take("").frames, std::back_inserter(way.frames));
        for (int frame = 0; frame < kFramesAtAStop; ++frame) meter.RunFrame(game.Host(), 0);
        moments.push_back(meter.Take(fmt::format("{}/{}", leg.name, stop)));
    };
    drive::TakeTour(leg, BenchGame(data.path), stand, [&](Driver& game) { meter.Watch(game); });
    // The way must come last: ReportScreens tells it from the stops by its place alone.
    moments.push_back(std::move(way));
    return moments;
}

void PrintDetails(const Moments& moments) {
    for (const Moment& it : moments) {
        fmt::print("  {:<32} p50 {:5.2f}  p99 {:5.2f}  worst {:5.2f} ms  {} draw calls  {:4} of {:4} frames allocate\n",
                   it.name, it.Percentile(50), it.P99(), it.Worst(), it.DrawCalls(), it.AllocatingFrames(),
                   it.frames.size());
    }
}

Moments Measure(void (*play)(Tourist&), FrameOptions options) {
    Moments moments = MedianOfReplays(options.replays, [play] { return MeasurePlay(play); });
    if (options.details) PrintDetails(moments);
    return moments;
}

/// Holds the worst of the moments to the target.
void Judge(Scorecard& card, double target, const std::string& what, const Moments& moments, auto figure) {
    // There must be at least one moment, as the result is dereferenced unchecked. Among equals the
    // first is named.
    const Moment& worst = *std::ranges::max_element(moments, {}, figure);
    const auto remark = moments.size() == 1 ? fmt::format("{} frames", worst.frames.size())
                                            : fmt::format("worst of {}: {}", moments.size(), worst.name);
    card.AtMost(target, what, std::invoke(figure, worst), remark);
}

void JudgeFrames(Scorecard& card, const std::string& where, const Moments& moments) {
    Judge(card, kMostP99Milliseconds, where + ": p99 ms a frame", moments, &Moment::P99);
    Judge(card, kMostDrawCalls, where + ": draw calls", moments, &Moment::DrawCalls);
}

/// Stretches of play as one. The 99th percentile of a few hundred frames is their few worst, those in which a screen or
/// a level opens; over all of them together it speaks for the rest.
Moments Together(const Moments& moments) {
    // Left without a name, which is never shown: for a single moment Judge remarks on the number
    // of frames instead.
    Moment all;
    for (const Moment& it : moments) std::ranges::copy(it.frames, std::back_inserter(all.frames));
    return {all};
}

double TimesRealTime() {
    const ScratchFolder data;
    Tourist tourist(BenchGame(data.path), [](std::string_view, Driver&) {});
    PrepareVeteran(tourist);
    const double start = CpuMilliseconds();
    PlayAbsently(tourist);
    // Game time is in seconds, hence the 1000. A play of 600 game seconds that costs 2000 ms gives
    // 600 * 1000 / 2000 = 300, above the target of 200.
    return App().clock.GameTime() * 1000 / (CpuMilliseconds() - start);
}

}  // namespace

void ReportLevel(Scorecard& card, FrameOptions options) {
    JudgeFrames(card, "level", Together(Measure(PlayLevel, options)));
    // With a target of 0, a single allocating frame in any of the idle moments is a miss.
    Judge(card, 0, "idle frames that allocate", Measure(PlayNothing, options), &Moment::AllocatingFrames);
    card.AtLeast(kLeastTimesRealTime, "play without drawing, x real time", TimesRealTime());
}

void ReportLoads(Scorecard& card, FrameOptions options) {
    for (const Moment& load : Measure(PlayLoads, options)) {
        card.AtMost(kMostLoadMilliseconds, load.name + ": worst ms", load.Worst());
    }
}

void ReportScreens(Scorecard& card, FrameOptions options) {
    Moments screens, ways;
    for (const drive::TourLeg& leg : drive::TourLegs()) {
        Moments moments = MedianOfReplays(options.replays, [&] { return MeasureLeg(leg); });
        if (options.details) PrintDetails(moments);
        ways.push_back(moments.back());
        // Leaves out the last moment, the way, which MeasureLeg adds even for a leg without stops.
        screens.insert(screens.end(), moments.begin(), moments.end() - 1);
    }
    JudgeFrames(card, "every screen", screens);
    JudgeFrames(card, "between screens", Together(ways));
}

}  // namespace quorvex::bench

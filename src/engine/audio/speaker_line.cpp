/*
 * Collects orders with Post() and releases them as a batch with Send(). For a device the batch
 * goes through a mutex-guarded queue to a worker, which alone opens, drives and destroys the
 * speaker; for a loopback it runs at once on the calling thread; for silence nothing is collected.
 */
#include "engine/audio/speaker_line.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

#include <SDL_stdinc.h>

namespace quorvex::engine {
namespace {

/// A stream queues about a second, which at the highest pitch still outlasts this.
constexpr std::chrono::milliseconds kFeedingInterval{50};
// 1024 stereo frames. At pitch 16 that uses up 16384 frames of a 44100 Hz clip, a third of six
// full 8192-frame buffers.
constexpr std::size_t kLoopbackSamplesPerFeed = 2048;

}  // namespace

SpeakerLine::SpeakerLine(AudioOutput kind) : output(kind) {
    // OpenAL reports a missing device on the terminal, and has no other switch for that.
    if (output != AudioOutput::Silent) SDL_setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    if (output == AudioOutput::Loopback) loopback = Speaker::OpenLoopback(kLoopbackRate);
}

void SpeakerLine::Post(Order order) {
    if (output != AudioOutput::Silent) posted.push_back(std::move(order));
}

void SpeakerLine::Send() {
    if (posted.empty()) return;
    if (output == AudioOutput::Device) {
        // As the last member, the worker is stopped and joined before the queue and mutex it uses
        // are destroyed.
        if (!worker.joinable()) worker = std::jthread([this](const std::stop_token& stop) { DriveDevice(stop); });
        const std::lock_guard lock(mutex);
        // Appended, since the worker may not have taken the previous batch yet.
        std::ranges::move(posted, std::back_inserter(sent));
        arrival.notify_one();
    } else if (loopback) {
        loopback->MakeCurrent();
        for (const auto& order : posted) order(*loopback);
    }
    posted.clear();
}

void SpeakerLine::DriveDevice(const std::stop_token& stop) {
    const auto speaker = Speaker::OpenDefault();
    while (!stop.stop_requested()) {
        const auto orders = WaitForOrders(stop, speaker && speaker->NeedsFeeding());
        // Without a speaker the orders taken are dropped, and the wait has no timeout, so the
        // thread sleeps between batches.
        if (!speaker) continue;
        for (const auto& order : orders) order(*speaker);
        speaker->Feed();
    }
}

std::vector<SpeakerLine::Order> SpeakerLine::WaitForOrders(const std::stop_token& stop, bool untilFeedingTime) {
    std::unique_lock lock(mutex);
    const auto arrived = [this] { return !sent.empty(); };
    if (untilFeedingTime) {
        // Returns on orders, on a stop request, or empty-handed when it is time to feed.
        arrival.wait_for(lock, stop, kFeedingInterval, arrived);
    } else {
        arrival.wait(lock, stop, arrived);
    }
    return std::exchange(sent, {});
}

std::vector<float> SpeakerLine::Render(int frames) {
    if (!loopback) throw std::logic_error("Only a loopback mixer renders into memory");
    Send();
    loopback->MakeCurrent();
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    for (std::span<float> rest = samples; !rest.empty();) {
        const auto piece = rest.first(std::min(rest.size(), kLoopbackSamplesPerFeed));
        loopback->Feed();
        loopback->Render(piece);
        rest = rest.subspan(piece.size());
    }
    return samples;
}

}  // namespace quorvex::engine

#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/speaker.h"

namespace quorvex::engine {

/// Carries the mixer's orders to its speaker. A real device is opened and fed on a thread of its own, started by the
/// first orders, so no frame waits for the device and a long frame does not starve it. Orders with no speaker to go
/// to are dropped.
class SpeakerLine {
public:
    using Order = std::function<void(Speaker&)>;

    explicit SpeakerLine(AudioOutput kind);

    void Post(Order order);
    /// Hands over all that was posted, to take effect together.
    void Send();

    /// Throws unless the output is the loopback.
    std::vector<float> Render(int frames);

private:
    void DriveDevice(const std::stop_token& stop);
    std::vector<Order> WaitForOrders(const std::stop_token& stop, bool untilFeedingTime);

    AudioOutput output;
    std::unique_ptr<Speaker> loopback;
    std::vector<Order> posted;

    std::mutex mutex;
    std::condition_variable_any arrival;
    std::vector<Order> sent;
    std::jthread worker;
};

}  // namespace quorvex::engine

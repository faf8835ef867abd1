#include "engine/base/event.h"

#include "engine/application.h"

namespace quorvex::engine {

Listener::Listener(const Object& subscriber) : owner(&subscriber) {
    if (const Application* app = Application::Find()) tally = app->ListenerTally();
}

void Listener::End() {
    owner = nullptr;
    tally = nullptr;
    if (running == 0) Release();
}

}  // namespace quorvex::engine

/*
 * Puts a dispatcher in the persistent scene unless one is already alive.
 */
#include "core/runtime/thread_dispatcher.h"

namespace quorvex::core {

void ThreadDispatcher::Init() {
    if (!IsInstanceAlive()) App().scenes.Persistent().AddChild("ThreadDispatcher").Add<ThreadDispatcher>();
}

}  // namespace quorvex::core

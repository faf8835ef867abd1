#pragma once

// All of the engine that game code uses, under short names.

#include "engine/application.h"
#include "engine/async/promise.h"
#include "engine/async/scheduler.h"
#include "engine/async/waits.h"
#include "engine/base/assets.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_input.h"

namespace quorvex {
using namespace engine;
using namespace std::chrono_literals;
}  // namespace quorvex

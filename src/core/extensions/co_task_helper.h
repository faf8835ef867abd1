#pragma once

#include <utility>

#include "engine/engine.h"

/// Lets routines and asynchronous tasks wait for each other.
namespace quorvex::core::CoTaskHelper {

/// Runs a routine on the component. A task awaits the result, which is over when the routine ends or is stopped.
inline TaskHandle ExecuteCoroutineAsync(Component& component, Task<> routine) {
    return component.StartRoutine(std::move(routine));
}

/// A routine that lasts until the task has finished, failed or been stopped.
inline Task<> WaitAsCoroutine(TaskHandle task) {
    co_await task;
}

}  // namespace quorvex::core::CoTaskHelper

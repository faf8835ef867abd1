/*
 * Keeps started coroutines in one list, in order of their start, and steps them from there.
 * Stopping only marks a job as ended; its frame is destroyed later, by a sweep.
 */
#include "engine/async/scheduler.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/base/fault.h"

namespace quorvex::engine {
namespace {

void Advance(Job& job) {
    try {
        if (!job.task.Step()) return;
        // Taken only for its exception, which a finished task stores and rethrows here.
        job.task.Result();
    } catch (...) {
        ReportFault("a coroutine");
    }
    job.ended = true;
}

}  // namespace

bool TaskHandle::IsRunning() const {
    const auto live = job.lock();
    return live && live->Running();
}

void TaskHandle::Stop() const {
    if (const auto live = job.lock()) live->ended = true;
}

TaskHandle Scheduler::Start(Object& owner, Task<> task) {
    auto job = std::make_shared<Job>(Job{std::move(task), owner});
    // A task that never had to wait is already over. It is not listed, but Advance still reports
    // its failure, and the empty handle counts as not running.
    if (job->task.Done()) {
        Advance(*job);
        return {};
    }
    return TaskHandle(jobs.emplace_back(std::move(job)));
}

void Scheduler::Step() {
    // The count is fixed first, so coroutines started during this pass wait for the next one.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        if (Job& job = *jobs[i]; job.Running()) Advance(job);
    }
    Sweep();
}

void Scheduler::Sweep() {
    // By index, because the destructors of a coroutine's locals may start other coroutines.
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Moves the job out before it is destroyed, leaving a null for the erase below, so the
        // list may grow meanwhile.
        if (!jobs[i]->Running()) const auto unwound = std::move(jobs[i]);
    }
    std::erase(jobs, nullptr);
}

void Scheduler::Clear() {
    // Repeats because unwinding one coroutine may start another.
    while (!jobs.empty()) {
        for (const auto& job : jobs) job->ended = true;
        Sweep();
    }
}

std::size_t Scheduler::Count() const {
    return std::ranges::count_if(jobs, &Job::Running);
}

TaskHandle StartTask(Object& owner, Task<> task) {
    return App().scheduler.Start(owner, std::move(task));
}

}  // namespace quorvex::engine

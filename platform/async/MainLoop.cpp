#include "platform/async/MainLoop.h"

#include <algorithm>
#include <cassert>
#include <thread>

#include "platform/async/ThreadPool.h"

namespace Platform {
namespace {
thread_local MainLoop* currentLoop = nullptr;
}

MainLoop::MainLoop(unsigned workerThreads) : workerThreads_(workerThreads) {}

MainLoop::~MainLoop() {
    // Join workers first: their jobs may still post back into this loop.
    workers_.reset();
}

MainLoop::Scope::Scope(MainLoop& loop) : previous_(currentLoop) { currentLoop = &loop; }

MainLoop::Scope::~Scope() { currentLoop = previous_; }

MainLoop& MainLoop::Current() {
    assert(currentLoop && "no MainLoop is current on this thread; install a MainLoop::Scope");
    return *currentLoop;
}

MainLoop* MainLoop::TryCurrent() { return currentLoop; }

void MainLoop::RunFrame(double unscaledDeltaSeconds) {
    if (unscaledDeltaSeconds < 0.0) unscaledDeltaSeconds = 0.0;
    unscaledDeltaTime_ = unscaledDeltaSeconds;
    deltaTime_ = unscaledDeltaSeconds * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
    RunPosted();
    RunNextFrame();
    RunTimers();
    RunPolls();
}

bool MainLoop::RunUntil(const std::function<bool()>& done, double frameSeconds, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        {
            // Worker results arrive through Post; give them a moment instead of spinning.
            std::unique_lock lock(postedMutex_);
            if (posted_.empty() && workers_)
                postedSignal_.wait_for(lock, std::chrono::milliseconds(1));
        }
        RunFrame(frameSeconds);
    }
    return done();
}

void MainLoop::Post(std::function<void()> work) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(work));
    }
    postedSignal_.notify_all();
}

void MainLoop::ScheduleNextFrame(std::coroutine_handle<> handle) {
    nextFrame_.push_back([handle] { handle.resume(); });
}

void MainLoop::ScheduleNextFrame(std::function<void()> action) {
    nextFrame_.push_back(std::move(action));
}

std::uint64_t MainLoop::ScheduleAt(TimeKind kind, double dueTime, std::function<void()> action) {
    std::uint64_t id = nextTimerId_++;
    timers_.push_back({id, kind, dueTime, timerOrder_++, std::move(action)});
    return id;
}

bool MainLoop::CancelTimer(std::uint64_t id) {
    auto found = std::find_if(timers_.begin(), timers_.end(),
                              [id](const Timer& timer) { return timer.id == id; });
    if (found == timers_.end()) return false;
    timers_.erase(found);
    return true;
}

void MainLoop::PollEachFrame(std::function<bool()> condition, std::function<void()> action) {
    polls_.push_back({std::move(condition), std::move(action)});
}

ThreadPool& MainLoop::Workers() {
    if (!workers_) {
        unsigned count = workerThreads_ ? workerThreads_ : std::thread::hardware_concurrency();
        workers_ = std::make_unique<ThreadPool>(std::max(1u, std::min(count, 8u)));
    }
    return *workers_;
}

std::size_t MainLoop::PendingCount() const {
    std::lock_guard lock(postedMutex_);
    return posted_.size() + nextFrame_.size() + timers_.size() + polls_.size();
}

void MainLoop::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(postedMutex_);
        batch.swap(posted_);
    }
    for (auto& work : batch) work();
}

void MainLoop::RunNextFrame() {
    // Work scheduled while this runs waits for the following frame.
    std::vector<std::function<void()>> batch;
    batch.swap(nextFrame_);
    for (auto& action : batch) action();
}

void MainLoop::RunTimers() {
    // Fire due timers in due-time order (ties in scheduling order); a timer scheduled by a
    // firing one is considered in the same pass only if it is already due.
    for (;;) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it) {
            double now = it->kind == TimeKind::Scaled ? time_ : unscaledTime_;
            if (it->dueTime > now) continue;
            if (due == timers_.end() || it->dueTime < due->dueTime ||
                (it->dueTime == due->dueTime && it->order < due->order))
                due = it;
        }
        if (due == timers_.end()) return;
        std::function<void()> action = std::move(due->action);
        timers_.erase(due);
        action();
    }
}

void MainLoop::RunPolls() {
    // Conditions added during this pass are first checked next frame.
    std::size_t count = polls_.size();
    std::size_t index = 0;
    for (std::size_t checked = 0; checked < count; ++checked) {
        if (polls_[index].condition()) {
            std::function<void()> action = std::move(polls_[index].action);
            polls_.erase(polls_.begin() + static_cast<std::ptrdiff_t>(index));
            action();
        } else {
            ++index;
        }
    }
}

}  // namespace Platform

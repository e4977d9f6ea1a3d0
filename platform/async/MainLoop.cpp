#include "platform/async/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <thread>

#include "platform/async/ExceptionMessage.h"
#include "platform/async/ThreadPool.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {
thread_local MainLoop* currentLoop = nullptr;
thread_local int tearingDown = 0;

// Frame deltas such as 0.1 do not sum exactly; a timer due within this of now is due.
constexpr double timerTolerance = 1e-9;
}  // namespace

MainLoop::MainLoop(unsigned workerThreads) : workerThreads_(workerThreads) {}

MainLoop::~MainLoop() {
    // Join workers first: their jobs may still post back into this loop.
    workers_.reset();
    // The destructors of what the frames held may ask for the loop or start more work.
    Scope scope(*this);
    ++tearingDown;
    for (;;) {
        const bool dropped = DropPending();
        if (!dropped && detachedFrames_.empty() && PendingCount() == 0) break;
        while (!detachedFrames_.empty()) {
            void* frame = *detachedFrames_.begin();
            detachedFrames_.erase(detachedFrames_.begin());
            std::coroutine_handle<>::from_address(frame).destroy();
        }
    }
    --tearingDown;
    workers_.reset();
}

bool MainLoop::IsTearingDown() {
    return tearingDown > 0;
}

bool MainLoop::DropPending() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(postedMutex_);
        posted.swap(posted_);
        hasPosted_.store(false, std::memory_order_relaxed);
    }
    std::vector<std::function<void()>> nextFrame = std::move(nextFrame_);
    nextFrame_.clear();
    TimerQueue scaled = std::move(scaledTimers_);
    TimerQueue unscaled = std::move(unscaledTimers_);
    scaledTimers_.clear();
    unscaledTimers_.clear();
    timerIndex_.clear();
    std::list<Poll> polls = std::move(polls_);
    polls_.clear();
    return !posted.empty() || !nextFrame.empty() || !scaled.empty() || !unscaled.empty() ||
           !polls.empty();
}

MainLoop::Scope::Scope(MainLoop& loop) : previous_(currentLoop) {
    currentLoop = &loop;
}

MainLoop::Scope::~Scope() {
    currentLoop = previous_;
}

MainLoop& MainLoop::Current() {
    if (!currentLoop)
        throw std::logic_error("no MainLoop is current on this thread; install a MainLoop::Scope");
    return *currentLoop;
}

MainLoop* MainLoop::TryCurrent() {
    return currentLoop;
}

void MainLoop::RunFrame(double unscaledDeltaSeconds) {
    // The phases iterate their queues in place; a nested frame would pull them apart.
    if (inFrame_) throw std::logic_error("MainLoop::RunFrame called from inside a frame");
    inFrame_ = true;
    struct FrameEnd {
        bool& inFrame;
        ~FrameEnd() { inFrame = false; }
    } frameEnd{inFrame_};
    if (!(unscaledDeltaSeconds >= 0.0)) unscaledDeltaSeconds = 0.0;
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
        hasPosted_.store(true, std::memory_order_release);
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
    // NaN would break the queue's ordering; treat it as due now.
    if (std::isnan(dueTime)) dueTime = kind == TimeKind::Scaled ? time_ : unscaledTime_;
    std::uint64_t id = nextTimerId_++;
    TimerQueue& queue = kind == TimeKind::Scaled ? scaledTimers_ : unscaledTimers_;
    queue.emplace(TimerKey{dueTime, id}, std::move(action));
    timerIndex_.emplace(id, std::pair{kind, dueTime});
    return id;
}

bool MainLoop::CancelTimer(std::uint64_t id) {
    auto found = timerIndex_.find(id);
    if (found == timerIndex_.end()) return false;
    auto [kind, dueTime] = found->second;
    timerIndex_.erase(found);
    TimerQueue& queue = kind == TimeKind::Scaled ? scaledTimers_ : unscaledTimers_;
    queue.erase(TimerKey{dueTime, id});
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
    return posted_.size() + nextFrame_.size() + timerIndex_.size() + polls_.size();
}

void MainLoop::Invoke(std::function<void()>& action) noexcept {
    try {
        action();
    } catch (...) {
        Log::Error(LogTag("MainLoop") + "Scheduled work failed: " +
                   Internal::ExceptionMessage(std::current_exception()));
    }
}

void MainLoop::RunPosted() {
    if (!hasPosted_.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(postedMutex_);
        postedBatch_.swap(posted_);
        hasPosted_.store(false, std::memory_order_relaxed);
    }
    for (auto& work : postedBatch_) Invoke(work);
    postedBatch_.clear();
}

void MainLoop::RunNextFrame() {
    // Work scheduled while this runs waits for the following frame.
    nextFrameBatch_.swap(nextFrame_);
    for (auto& action : nextFrameBatch_) Invoke(action);
    nextFrameBatch_.clear();
}

void MainLoop::RunTimers() {
    // Fire due timers in due-time order (ties in scheduling order); a timer scheduled by a
    // firing one is considered in the same pass only if it is already due.
    for (;;) {
        bool scaledDue =
            !scaledTimers_.empty() && scaledTimers_.begin()->first.first <= time_ + timerTolerance;
        bool unscaledDue = !unscaledTimers_.empty() &&
                           unscaledTimers_.begin()->first.first <= unscaledTime_ + timerTolerance;
        if (!scaledDue && !unscaledDue) return;
        TimerQueue* queue = &scaledTimers_;
        if (!scaledDue ||
            (unscaledDue && unscaledTimers_.begin()->first < scaledTimers_.begin()->first))
            queue = &unscaledTimers_;
        auto due = queue->begin();
        std::function<void()> action = std::move(due->second);
        timerIndex_.erase(due->first.second);
        queue->erase(due);
        Invoke(action);
    }
}

void MainLoop::RunPolls() {
    // Conditions added during this pass are first checked next frame.
    std::size_t count = polls_.size();
    auto it = polls_.begin();
    for (std::size_t checked = 0; checked < count; ++checked) {
        bool holds = true;
        try {
            holds = it->condition();
        } catch (...) {
            Log::Error(LogTag("MainLoop") + "Polled condition failed: " +
                       Internal::ExceptionMessage(std::current_exception()));
            it = polls_.erase(it);
            continue;
        }
        if (!holds) {
            ++it;
            continue;
        }
        std::function<void()> action = std::move(it->action);
        it = polls_.erase(it);
        Invoke(action);
    }
}

}  // namespace Platform

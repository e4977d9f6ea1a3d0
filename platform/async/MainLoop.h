#pragma once
// The main thread's loop: the stand-in for the engine's player loop that awaitable tasks
// resume on. Each frame it advances the scaled and unscaled clocks, runs work posted from
// other threads, resumes next-frame continuations and due timers, and polls WaitUntil
// conditions. The engine host calls RunFrame once per frame; tests drive it by hand with
// whatever frame times they choose, so nothing depends on the wall clock.
//
// Tasks find their loop through MainLoop::Current(), which a MainLoop::Scope installs for
// the thread that runs it; there is one loop per running application or test.
//
// Work that throws is logged as an error and the frame goes on. Waits still pending when the
// loop is destroyed are dropped, not resumed, and the frames of tasks that were let go while
// still running (Forget) are destroyed with everything they await, so quitting in the middle
// of a start-up frees what it held. No task code runs while that happens: completions made
// by the destructors involved resume nobody.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Platform {

class ThreadPool;

enum class TimeKind { Scaled, Unscaled };

class MainLoop {
public:
    // workerThreads: size of the pool behind RunOnThreadPool; 0 picks the core count.
    explicit MainLoop(unsigned workerThreads = 0);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Makes a loop current for this thread while alive; restores the previous one after.
    class Scope {
    public:
        explicit Scope(MainLoop& loop);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MainLoop* previous_;
    };

    // Throws std::logic_error when no loop is current on this thread.
    static MainLoop& Current();
    static MainLoop* TryCurrent();

    // One frame: clocks advance by the delta (scaled by TimeScale), then posted work,
    // next-frame continuations, due timers and WaitUntil conditions run, in that order.
    // Calling it from work the frame runs throws std::logic_error.
    void RunFrame(double unscaledDeltaSeconds);

    // Drives frames of a fixed length until done() holds; false when maxFrames ran out.
    // Between frames it waits briefly for work posted by worker threads.
    bool RunUntil(const std::function<bool()>& done, double frameSeconds = 1.0 / 60.0,
                  int maxFrames = 100000);

    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }

    // Safe from any thread; runs on the main thread at the start of the next frame.
    void Post(std::function<void()> work);

    // Main thread only. Resumes the coroutine at the next frame.
    void ScheduleNextFrame(std::coroutine_handle<> handle);
    // Main thread only. Calls the action at the next frame.
    void ScheduleNextFrame(std::function<void()> action);
    // Main thread only. Calls the action once the clock of the given kind reaches dueTime.
    // Returns an id for CancelTimer.
    std::uint64_t ScheduleAt(TimeKind kind, double dueTime, std::function<void()> action);
    // Drops a timer that has not fired; returns false when it already fired or is unknown.
    bool CancelTimer(std::uint64_t id);
    // Main thread only. Polls the condition each frame; calls the action once it holds.
    void PollEachFrame(std::function<bool()> condition, std::function<void()> action);

    ThreadPool& Workers();

    // Counts of pending continuations, for inspection tools and leak checks in tests.
    std::size_t PendingCount() const;
    // Frames of running tasks nobody holds any more; the loop destroys those left at its end.
    std::size_t DetachedCount() const { return detachedFrames_.size(); }
    void AdoptDetached(std::coroutine_handle<> frame) { detachedFrames_.insert(frame.address()); }
    void ReleaseDetached(std::coroutine_handle<> frame) { detachedFrames_.erase(frame.address()); }

    // True on this thread while a loop's end destroys the frames left suspended.
    static bool IsTearingDown();

private:
    // Ordered by due time, then by id, which is the scheduling order.
    using TimerKey = std::pair<double, std::uint64_t>;
    using TimerQueue = std::map<TimerKey, std::function<void()>>;
    struct Poll {
        std::function<bool()> condition;
        std::function<void()> action;
    };

    void RunPosted();
    void RunNextFrame();
    void RunTimers();
    void RunPolls();
    // Drops every queued continuation without running it; true when there was any.
    bool DropPending();
    static void Invoke(std::function<void()>& action) noexcept;

    double timeScale_ = 1.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inFrame_ = false;

    mutable std::mutex postedMutex_;
    std::condition_variable postedSignal_;
    std::vector<std::function<void()>> posted_;
    // Lets a frame skip the lock when nothing was posted.
    std::atomic<bool> hasPosted_{false};
    // Batches swap with these spares so steady frames reuse their capacity.
    std::vector<std::function<void()>> postedBatch_;

    std::vector<std::function<void()>> nextFrame_;
    std::vector<std::function<void()>> nextFrameBatch_;
    TimerQueue scaledTimers_;
    TimerQueue unscaledTimers_;
    std::unordered_map<std::uint64_t, std::pair<TimeKind, double>> timerIndex_;
    // A list, so a condition that starts another wait never moves the one running.
    std::list<Poll> polls_;
    std::uint64_t nextTimerId_ = 1;
    std::unordered_set<void*> detachedFrames_;

    unsigned workerThreads_;
    std::unique_ptr<ThreadPool> workers_;
};

}  // namespace Platform

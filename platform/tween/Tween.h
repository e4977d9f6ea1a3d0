#pragma once
// A tween: something driven over time, from where it stands when it starts to an end, by a
// TweenManager (or by the Sequence it was put into). Its settings (ease, loops, delay, clock,
// target, callbacks) are chained right after it is made and take effect when it starts,
// which is at the first update after its delay; its start values are read then.
//
// It ends exactly once, by completing (the end values applied, OnComplete) or by being
// killed (left where it stands, OnKill); a tween whose target is destroyed is killed. Either
// way it is removed from its manager at the next update and AwaitEnd's tasks resume.
// Callbacks may kill, complete or create tweens and destroy nodes; a callback that throws is
// logged and the tween goes on.

#include <functional>
#include <optional>

#include "platform/async/CompletionSource.h"
#include "platform/async/MainLoop.h"
#include "platform/async/Task.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"

namespace Platform {

class Sequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- settings ---------------------------------------------------------------------------
    Tween& SetEase(Ease ease);
    // loops: how many times it plays; -1 without end (counted as once inside a sequence).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds before the first loop starts.
    Tween& SetDelay(double seconds);
    // Unscaled tweens keep running while the time scale is 0. Inside a sequence the
    // sequence's clock counts.
    Tween& SetTimeKind(TimeKind kind);
    Tween& SetTarget(TweenTarget target);
    // Value tweens: the end is read as an offset from the start value.
    Tween& SetRelative(bool relative = true);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // After each loop, the last one included.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    Ease GetEase() const { return ease_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    double Delay() const { return delay_; }
    TimeKind GetTimeKind() const { return timeKind_; }
    const TweenTarget& Target() const { return target_; }
    bool IsRelative() const { return relative_; }

    // One loop, in seconds.
    double Duration() const { return duration_; }
    // Delay and every loop; negative for endless loops.
    double FullDuration() const;
    // Seconds played since the delay ended.
    double Elapsed() const { return position_; }
    int CompletedLoops() const { return IsComplete() && loops_ > 0 ? loops_ : loop_; }

    // Neither completed nor killed.
    bool IsActive() const { return phase_ == Phase::Playing; }
    bool IsComplete() const { return phase_ == Phase::Completed; }
    bool IsKilled() const { return phase_ == Phase::Killed; }
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsStarted() const { return started_; }
    // Driven by a sequence rather than by its manager.
    bool IsNested() const { return nested_; }

    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Stops it where it stands; with complete, the same as Complete.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop (of the current one when endless) and completes.
    // Nested tweens follow their sequence and ignore it.
    void Complete();

    // Ends when the tween ends: true when it completed, false when it was killed.
    Task<bool> AwaitEnd();

protected:
    explicit Tween(double duration);

    // Reads the start values; called once, when the tween first plays.
    virtual void Startup() {}
    // Shows the state at a share of one loop (0..1), already reversed for backward loops.
    virtual void Render(double fraction) = 0;
    // A loop after the first begins.
    virtual void BeginLoop() {}
    // Whether everything the tween animates still exists.
    virtual bool IsAlive() const { return target_.IsAlive(); }
    // Back to the start of the first loop (a sequence restarting its tweens).
    virtual void Rewind() { Render(0.0); }
    // The tween has ended, completed or killed.
    virtual void Finished(bool /*completed*/) {}
    // Resumes what awaits the end; a sequence passes it on to its tweens.
    virtual void ResolveEnd(bool completed);

    void SetDuration(double duration) { duration_ = duration; }

private:
    friend class Sequence;
    friend class TweenManager;

    enum class Phase : unsigned char { Playing, Completed, Killed };

    // Manager side.
    void Advance(double seconds);
    // Applies a zero-length tween at once; the callbacks wait for the next update.
    void ApplyAtOnce();
    // Sequence side.
    void DriveNested(double position);
    void RewindNested();

    void Begin();
    void GoTo(double position);
    void RenderLoop(double fraction, int loop);
    void Finish(bool completed);
    int LastLoop() const;
    static void Invoke(std::function<void()>& slot);

    double duration_;
    double delay_ = 0.0;
    double delayElapsed_ = 0.0;
    double position_ = 0.0;
    int loops_ = 1;
    int loop_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    TimeKind timeKind_ = TimeKind::Scaled;
    TweenTarget target_;
    Phase phase_ = Phase::Playing;
    bool started_ = false;
    bool paused_ = false;
    bool relative_ = false;
    bool nested_ = false;
    bool appliedAtOnce_ = false;

    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onStepComplete_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
    std::optional<CompletionSource<bool>> end_;
    std::optional<bool> result_;
};

}  // namespace Platform

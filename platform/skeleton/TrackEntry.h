#pragma once
// One animation playing on one track of an AnimationState, as SetAnimation returns it.
// Its handlers are subjects the caller subscribes to; every subscription is a Disposable the
// caller keeps (dropping it detaches the handler):
//   OnEvent     each timed event as the playhead passes it;
//   OnComplete  each time the animation reaches its end (every loop when looping, once
//               otherwise); a finished entry that does not loop holds its last pose;
//   OnDispose   once, when the state lets go of the entry: on the update after it was
//               replaced (or after its mix out ended), or when its track is cleared.
// After OnDispose every subscription of the entry ends.

#include <memory>
#include <string>

#include "platform/reactive/Subject.h"
#include "platform/skeleton/AnimationData.h"
#include "platform/skeleton/AnimationEvent.h"

namespace Platform {

class TrackEntry : public std::enable_shared_from_this<TrackEntry> {
public:
    TrackEntry(const AnimationData& animation, int track, bool loop);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const AnimationData& Animation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->name; }
    int TrackIndex() const { return track_; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Seconds since the entry started, scaled; keeps growing after a non-looping end.
    float TrackTime() const { return trackTime_; }
    // A seek: events between the old and new time do not fire.
    void SetTrackTime(float seconds);
    // Where the playhead is in the animation.
    float AnimationTime() const;
    float Duration() const { return animation_->duration; }
    bool IsComplete() const { return trackTime_ >= animation_->duration; }

    float TimeScale() const { return timeScale_; }
    // Negative values become 0.
    void SetTimeScale(float scale);

    // Seconds over which this entry blends in from the one it replaced.
    float MixDuration() const { return mixDuration_; }
    float MixTime() const { return mixTime_; }
    const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom_; }
    bool IsDisposed() const { return disposed_; }

    Observable<AnimationEvent> OnEvent() const { return onEvent_.AsObservable(); }
    Observable<std::shared_ptr<TrackEntry>> OnComplete() const {
        return onComplete_.AsObservable();
    }
    Observable<std::shared_ptr<TrackEntry>> OnDispose() const { return onDispose_.AsObservable(); }

private:
    friend class AnimationState;

    void EndSubscriptions();

    const AnimationData* animation_;
    int track_;
    bool loop_;
    float trackTime_ = 0.0f;
    // The track time of the last update; events after it and up to now fire. Starts below
    // zero so events keyed at 0 fire on the first update.
    float lastTime_ = -1.0f;
    bool completed_ = false;
    float timeScale_ = 1.0f;
    float mixDuration_ = 0.0f;
    float mixTime_ = 0.0f;
    std::shared_ptr<TrackEntry> mixingFrom_;
    bool disposed_ = false;

    Subject<AnimationEvent> onEvent_;
    Subject<std::shared_ptr<TrackEntry>> onComplete_;
    Subject<std::shared_ptr<TrackEntry>> onDispose_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

}  // namespace Platform

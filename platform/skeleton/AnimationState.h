#pragma once
// Plays animations of one SkeletonData on numbered tracks and poses a Skeleton from them.
// Update(seconds) first disposes the entries replaced since the last update, then moves
// every track on by seconds x TimeScale x the entry's own scale and calls the handlers of
// what happened, in time order (events, completions). Apply poses a skeleton: tracks in
// ascending order, each over the result of the ones below (the setup pose under track 0),
// keying only what its timelines name.
//
// Replacing an entry with a mix blends from it over the mix duration, the old entry
// still playing; without a mix the new entry takes over at once. An empty animation (no
// timelines, no duration) mixes a track back to what lies under it. Handlers may set
// animations on any track; those entries start with the next update.
//
// A missing animation is logged ("Not found animation: " and the name) and nothing plays.
// Left out: queued animations, skins, meshes, constraints, draw-order keys, and events of
// entries that are mixing out. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/TrackEntry.h"

namespace Platform {

class AnimationState {
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    // Ends every subscription of the entries it holds without calling their handlers: the
    // owner of a state that goes away is going away too.
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    // Null (logged) for an animation the data does not have or a track outside 0..15.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr SetAnimation(int track, const AnimationData& animation, bool loop);
    // Blends the track back to what lies below it over mixDuration seconds.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    // The current entry stops at once and is disposed (its handler called now).
    void ClearTrack(int track);
    void ClearTracks();

    // Null when the track plays nothing.
    TrackEntryPtr GetCurrent(int track) const;

    float TimeScale() const { return timeScale_; }
    // Negative values become 0.
    void SetTimeScale(float scale);
    // The mix SetAnimation uses when the track already plays something; 0 by default.
    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds) { defaultMix_ = seconds > 0.0f ? seconds : 0.0f; }

    void Update(float seconds);
    void Apply(Skeleton& skeleton);

    // The animation every empty entry plays.
    static const AnimationData& EmptyAnimation();

private:
    struct Pending {
        enum class Kind { Event, Complete };
        Kind kind;
        TrackEntryPtr entry;
        AnimationEvent event;
    };

    bool CheckTrack(int track) const;
    TrackEntryPtr Replace(int track, TrackEntryPtr entry, float mix);
    void Advance(const TrackEntryPtr& entry, float seconds, bool fire);
    void Dispose(const TrackEntryPtr& entry);
    // Keys entry's timelines onto the pose buffers.
    void Pose(const TrackEntry& entry, std::vector<BonePose>& bones, std::vector<ColorF>& colors,
              std::vector<int>& attachments, std::vector<bool>* keyedAttachments) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryPtr> tracks_;
    std::vector<TrackEntryPtr> toDispose_;
    std::vector<Pending> pending_;
    float timeScale_ = 1.0f;
    float defaultMix_ = 0.0f;

    // Scratch of Apply, kept so a steady frame does not allocate.
    std::vector<BonePose> fromBones_, toBones_;
    std::vector<ColorF> fromColors_, toColors_;
    std::vector<int> fromAttachments_, toAttachments_;
    std::vector<bool> keyedAttachments_;
};

}  // namespace Platform

#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Log.h"

namespace Platform {

namespace {

// Caps the loops one update may walk, so a huge frame (a debugger pause) stays cheap.
constexpr double kMaxLoopsPerUpdate = 64.0;

float LerpAngle(float from, float to, float t) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * t;
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), tracks_(kMaxTracks) {}

AnimationState::~AnimationState() {
    std::vector<TrackEntryPtr> held = std::move(toDispose_);
    for (const TrackEntryPtr& entry : tracks_) {
        if (!entry) continue;
        held.push_back(entry);
        if (entry->mixingFrom_) held.push_back(entry->mixingFrom_);
    }
    for (const TrackEntryPtr& entry : held) {
        entry->disposed_ = true;
        entry->mixingFrom_.reset();
        entry->EndSubscriptions();
    }
}

const AnimationData& AnimationState::EmptyAnimation() {
    static const AnimationData empty{"<empty>", 0.0f, {}, {}, {}};
    return empty;
}

bool AnimationState::CheckTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Error(LogTag("AnimationState") + "No track " + std::to_string(track) + " (0.." +
               std::to_string(kMaxTracks - 1) + ")");
    return false;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* animation = data_->FindAnimation(name);
    if (animation == nullptr) {
        Log::Error(LogTag("AnimationState") + "Not found animation: " + std::string(name));
        return nullptr;
    }
    return SetAnimation(track, *animation, loop);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const AnimationData& animation, bool loop) {
    if (!CheckTrack(track)) return nullptr;
    const bool playing = tracks_[static_cast<std::size_t>(track)] != nullptr;
    return Replace(track, std::make_shared<TrackEntry>(animation, track, loop),
                   playing ? defaultMix_ : 0.0f);
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!CheckTrack(track)) return nullptr;
    return Replace(track, std::make_shared<TrackEntry>(EmptyAnimation(), track, false),
                   std::max(mixDuration, 0.0f));
}

TrackEntryPtr AnimationState::Replace(int track, TrackEntryPtr entry, float mix) {
    TrackEntryPtr& slot = tracks_[static_cast<std::size_t>(track)];
    if (slot) {
        if (slot->mixingFrom_) toDispose_.push_back(std::exchange(slot->mixingFrom_, nullptr));
        if (mix > 0.0f) {
            entry->mixingFrom_ = slot;
            entry->mixDuration_ = mix;
        } else {
            toDispose_.push_back(slot);
        }
    }
    slot = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (!CheckTrack(track)) return;
    TrackEntryPtr entry = std::exchange(tracks_[static_cast<std::size_t>(track)], nullptr);
    if (!entry) return;
    Dispose(std::exchange(entry->mixingFrom_, nullptr));
    Dispose(entry);
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < kMaxTracks; ++track) ClearTrack(track);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

void AnimationState::SetTimeScale(float scale) {
    timeScale_ = scale > 0.0f ? scale : 0.0f;
}

void AnimationState::Dispose(const TrackEntryPtr& entry) {
    if (!entry || entry->disposed_) return;
    entry->disposed_ = true;
    entry->onDispose_.OnNext(entry);
    entry->EndSubscriptions();
}

void AnimationState::Advance(const TrackEntryPtr& entry, float seconds, bool fire) {
    const double duration = entry->animation_->duration;
    const double last = entry->lastTime_;
    const double now = static_cast<double>(entry->trackTime_) + seconds;
    entry->trackTime_ = static_cast<float>(now);
    entry->lastTime_ = static_cast<float>(now);
    if (!fire) return;

    const auto event = [&](const EventKey& key) {
        Pending pending{Pending::Kind::Event, entry, {}};
        pending.event =
            AnimationEvent{entry,          &data_->events[static_cast<std::size_t>(key.event)],
                           key.time,       key.intValue,
                           key.floatValue, key.stringValue};
        pending_.push_back(std::move(pending));
    };
    const auto complete = [&] { pending_.push_back(Pending{Pending::Kind::Complete, entry, {}}); };
    const std::vector<EventKey>& events = entry->animation_->events;

    if (duration <= 0.0) {
        if (last < 0.0) std::for_each(events.begin(), events.end(), event);
        if (entry->loop_ || !entry->completed_) complete();
        entry->completed_ = true;
        return;
    }
    if (!entry->loop_) {
        for (const EventKey& key : events) {
            if (key.time > last && key.time <= now && key.time <= duration) event(key);
        }
        if (!entry->completed_ && now >= duration) {
            entry->completed_ = true;
            complete();
        }
        return;
    }
    double firstLoop = last < 0.0 ? 0.0 : std::floor(last / duration);
    const double lastLoop = std::floor(now / duration);
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerUpdate);
    for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
        const double start = loop * duration;
        for (const EventKey& key : events) {
            const double at = start + key.time;
            if (at > last && at <= now) event(key);
        }
        const double end = start + duration;
        if (end > last && end <= now) complete();
    }
}

void AnimationState::Update(float seconds) {
    std::vector<TrackEntryPtr> replaced;
    replaced.swap(toDispose_);
    for (const TrackEntryPtr& entry : replaced) Dispose(entry);

    const float delta = std::max(seconds, 0.0f) * timeScale_;
    pending_.clear();
    for (const TrackEntryPtr& current : tracks_) {
        if (!current) continue;
        if (const TrackEntryPtr from = current->mixingFrom_) {
            Advance(from, delta * from->timeScale_, false);
            current->mixTime_ += delta;
            if (current->mixTime_ >= current->mixDuration_) {
                current->mixingFrom_.reset();
                toDispose_.push_back(from);
            }
        }
        Advance(current, delta * current->timeScale_, true);
    }
    // Handlers may set animations, which only touches tracks_ and toDispose_.
    std::vector<Pending> happened;
    happened.swap(pending_);
    for (const Pending& pending : happened) {
        if (pending.kind == Pending::Kind::Event) {
            pending.entry->onEvent_.OnNext(pending.event);
        } else {
            pending.entry->onComplete_.OnNext(pending.entry);
        }
    }
    happened.clear();
    pending_.swap(happened);  // keep the capacity
}

void AnimationState::Pose(const TrackEntry& entry, std::vector<BonePose>& bones,
                          std::vector<ColorF>& colors, std::vector<int>& attachments,
                          std::vector<bool>* keyedAttachments) const {
    const AnimationData& animation = *entry.animation_;
    const float time = entry.AnimationTime();
    for (const BoneTimeline& timeline : animation.bones) {
        const auto index = static_cast<std::size_t>(timeline.bone);
        const BoneData& setup = data_->bones[index];
        BonePose& pose = bones[index];
        if (!timeline.rotate.empty()) {
            pose.rotation = setup.rotation + AnimationData::Sample(timeline.rotate, time, 0.0f);
        }
        if (!timeline.translate.empty()) {
            const Vector2 offset = AnimationData::Sample(timeline.translate, time, Vector2{});
            pose.x = setup.x + offset.x;
            pose.y = setup.y + offset.y;
        }
        if (!timeline.scale.empty()) {
            const Vector2 factor = AnimationData::Sample(timeline.scale, time, Vector2::One());
            pose.scaleX = setup.scaleX * factor.x;
            pose.scaleY = setup.scaleY * factor.y;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        const auto index = static_cast<std::size_t>(timeline.slot);
        if (!timeline.color.empty()) {
            colors[index] = AnimationData::Sample(timeline.color, time, colors[index]);
        }
        if (!timeline.attachment.empty()) {
            attachments[index] = AnimationData::Sample(timeline.attachment, time, -1);
            if (keyedAttachments != nullptr) (*keyedAttachments)[index] = true;
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetToSetupPose();
    std::vector<Bone>& bones = skeleton.Bones();
    std::vector<Slot>& slots = skeleton.Slots();
    const auto load = [&](std::vector<BonePose>& bonePoses, std::vector<ColorF>& colors,
                          std::vector<int>& attachments) {
        bonePoses.resize(bones.size());
        colors.resize(slots.size());
        attachments.resize(slots.size());
        for (std::size_t i = 0; i < bones.size(); ++i) bonePoses[i] = bones[i].pose;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            colors[i] = slots[i].color;
            attachments[i] = slots[i].attachment;
        }
    };
    for (const TrackEntryPtr& entry : tracks_) {
        if (!entry) continue;
        load(toBones_, toColors_, toAttachments_);
        const TrackEntryPtr& from = entry->mixingFrom_;
        if (!from) {
            Pose(*entry, toBones_, toColors_, toAttachments_, nullptr);
            for (std::size_t i = 0; i < bones.size(); ++i) bones[i].pose = toBones_[i];
            for (std::size_t i = 0; i < slots.size(); ++i) {
                slots[i].color = toColors_[i];
                slots[i].attachment = toAttachments_[i];
            }
            continue;
        }
        load(fromBones_, fromColors_, fromAttachments_);
        keyedAttachments_.assign(slots.size(), false);
        Pose(*from, fromBones_, fromColors_, fromAttachments_, nullptr);
        Pose(*entry, toBones_, toColors_, toAttachments_, &keyedAttachments_);
        const float t = entry->mixDuration_ > 0.0f
                            ? std::min(entry->mixTime_ / entry->mixDuration_, 1.0f)
                            : 1.0f;
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const BonePose& a = fromBones_[i];
            const BonePose& b = toBones_[i];
            bones[i].pose =
                BonePose{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), LerpAngle(a.rotation, b.rotation, t),
                         Lerp(a.scaleX, b.scaleX, t), Lerp(a.scaleY, b.scaleY, t)};
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const ColorF& a = fromColors_[i];
            const ColorF& b = toColors_[i];
            slots[i].color =
                ColorF{Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
            slots[i].attachment = keyedAttachments_[i] ? toAttachments_[i] : fromAttachments_[i];
        }
    }
}

}  // namespace Platform

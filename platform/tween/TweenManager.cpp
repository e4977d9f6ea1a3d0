#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/PunchTween.h"

namespace Platform {

namespace {

const std::string tag = LogTag("TweenManager");

// The end angle the short way round from the start.
float ShortestEnd(float start, float end) {
    float delta = std::fmod(end - start, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return start + delta;
}

}  // namespace

TweenManager::~TweenManager() {
    KillAll();
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween, bool defaultEase) {
    if (defaultEase) tween->SetEase(defaultEase_);
    tweens_.push_back(tween);
    // A sequence is still empty here; it is built first and plays at the next update.
    if (dynamic_cast<Sequence*>(tween.get()) == nullptr) tween->ApplyAtOnce();
}

void TweenManager::Update(double scaledSeconds, double unscaledSeconds) {
    if (updating_) {
        Log::Error(tag + "Update from inside a tween is ignored");
        return;
    }
    updating_ = true;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: callbacks may add tweens, which can move the vector.
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->IsNested()) continue;
        tween->Advance(tween->GetTimeKind() == TimeKind::Unscaled ? unscaledSeconds
                                                                  : scaledSeconds);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
        return !tween->IsActive() || tween->IsNested();
    });
    updating_ = false;
}

std::shared_ptr<Tween> TweenManager::MoveTo(Transform& transform, Vector3 position,
                                            double duration) {
    return To<Vector3>(
        transform, [&transform] { return transform.Position(); },
        [&transform](Vector3 value) { transform.SetPosition(value); }, position, duration);
}

std::shared_ptr<Tween> TweenManager::LocalMoveTo(Transform& transform, Vector3 position,
                                                 double duration) {
    return To<Vector3>(
        transform, [&transform] { return transform.LocalPosition(); },
        [&transform](Vector3 value) { transform.SetLocalPosition(value); }, position, duration);
}

std::shared_ptr<Tween> TweenManager::AnchorPosTo(RectTransform& rect, Vector2 position,
                                                 double duration) {
    return To<Vector2>(
        rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vector2 value) { rect.SetAnchoredPosition(value); }, position, duration);
}

std::shared_ptr<Tween> TweenManager::AnchorPosXTo(RectTransform& rect, float x, double duration) {
    return To<float>(
        rect, [&rect] { return rect.AnchoredPosition().x; },
        [&rect](float value) {
            rect.SetAnchoredPosition({value, rect.AnchoredPosition().y});
        },
        x, duration);
}

std::shared_ptr<Tween> TweenManager::AnchorPosYTo(RectTransform& rect, float y, double duration) {
    return To<float>(
        rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](float value) {
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
        },
        y, duration);
}

std::shared_ptr<Tween> TweenManager::ScaleTo(Transform& transform, Vector3 scale, double duration) {
    return To<Vector3>(
        transform, [&transform] { return transform.LocalScale(); },
        [&transform](Vector3 value) { transform.SetLocalScale(value); }, scale, duration);
}

std::shared_ptr<Tween> TweenManager::ScaleTo(Transform& transform, float scale, double duration) {
    return ScaleTo(transform, Vector3(scale, scale, scale), duration);
}

std::shared_ptr<Tween> TweenManager::ScaleXTo(Transform& transform, float x, double duration) {
    return To<float>(
        transform, [&transform] { return transform.LocalScale().x; },
        [&transform](float value) {
            Vector3 scale = transform.LocalScale();
            scale.x = value;
            transform.SetLocalScale(scale);
        },
        x, duration);
}

std::shared_ptr<Tween> TweenManager::ScaleYTo(Transform& transform, float y, double duration) {
    return To<float>(
        transform, [&transform] { return transform.LocalScale().y; },
        [&transform](float value) {
            Vector3 scale = transform.LocalScale();
            scale.y = value;
            transform.SetLocalScale(scale);
        },
        y, duration);
}

std::shared_ptr<Tween> TweenManager::RotateTo(Transform& transform, float degrees, double duration,
                                              RotateMode mode) {
    auto tween = To<float>(
        transform, [&transform] { return transform.Rotation(); },
        [&transform](float value) { transform.SetRotation(value); }, degrees, duration);
    if (mode == RotateMode::Fast) tween->SetEndRule(ShortestEnd);
    return tween;
}

std::shared_ptr<Tween> TweenManager::LocalRotateTo(Transform& transform, float degrees,
                                                   double duration, RotateMode mode) {
    auto tween = To<float>(
        transform, [&transform] { return transform.LocalRotation(); },
        [&transform](float value) { transform.SetLocalRotation(value); }, degrees, duration);
    if (mode == RotateMode::Fast) tween->SetEndRule(ShortestEnd);
    return tween;
}

std::shared_ptr<Tween> TweenManager::PunchScale(Transform& transform, Vector3 punch,
                                                double duration, int vibrato, float elasticity) {
    auto tween = std::make_shared<PunchTween>(
        [&transform] { return transform.LocalScale(); },
        [&transform](Vector3 value) { transform.SetLocalScale(value); }, punch, duration, vibrato,
        elasticity);
    tween->SetTarget(transform).SetEase(Ease::Linear);
    Add(tween, false);
    return tween;
}

std::shared_ptr<Tween> TweenManager::PathTo(Transform& transform, std::vector<Vector3> waypoints,
                                            double duration, PathType type) {
    auto tween =
        std::make_shared<PathTween>([&transform] { return transform.Position(); },
                                    [&transform](Vector3 value) { transform.SetPosition(value); },
                                    std::move(waypoints), duration, type);
    tween->SetTarget(transform);
    Add(tween);
    return tween;
}

std::shared_ptr<Tween> TweenManager::LocalPathTo(Transform& transform,
                                                 std::vector<Vector3> waypoints, double duration,
                                                 PathType type) {
    auto tween = std::make_shared<PathTween>(
        [&transform] { return transform.LocalPosition(); },
        [&transform](Vector3 value) { transform.SetLocalPosition(value); }, std::move(waypoints),
        duration, type);
    tween->SetTarget(transform);
    Add(tween);
    return tween;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Add(sequence, false);
    return sequence;
}

int TweenManager::Kill(const TweenTarget& target, bool complete) {
    if (target.IsEmpty()) return 0;
    int killed = 0;
    // By index over a growing list: kill callbacks may make new tweens, which are spared.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->IsActive() && !tween->IsNested() && tween->Target().Key() == target.Key()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (tween->IsActive() && !tween->IsNested()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const TweenTarget& target) const {
    if (target.IsEmpty()) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [&target](const auto& tween) {
        return tween->IsActive() && !tween->IsNested() && tween->Target().Key() == target.Key();
    });
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const auto& tween) { return tween->IsActive() && !tween->IsNested(); }));
}

}  // namespace Platform

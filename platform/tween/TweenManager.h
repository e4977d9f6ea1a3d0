#pragma once
// The tweens of one application: makes them, advances them once a frame and kills them by
// target. Not a global: the application makes one, registers it in its container and calls
// Update from its frame, after the scene manager's tick (so tweens made in Update and
// LateUpdate move in the same frame and the next layout pass sees where they went).
//
// Tweens made here start at the next Update, except that a tween of duration 0 (without a
// delay) applies its end value at once; its callbacks and its end follow at the next
// Update. Every transform, alpha and colour tween is linked to its target and dies with it.
// New tweens get the default ease (OutQuad unless changed).
//
// Alpha and colour tweens take any object with Alpha()/SetAlpha(float) or
// Color()/SetColor(ColorF) (canvas groups, images, texts); other values go through To with a
// getter and a setter (slider values, material floats).

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ColorF.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/ValueTween.h"

namespace Platform {

class RectTransform;
class Transform;

template <class T>
concept AlphaTweenable = requires(T& target, float alpha) {
    { target.Alpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};

template <class T>
concept ColorTweenable = requires(T& target, ColorF color) {
    { target.Color() } -> std::convertible_to<ColorF>;
    target.SetColor(color);
};

class TweenManager {
public:
    TweenManager() = default;
    // Kills what is still running (OnKill runs, awaits end).
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // --- ticking ----------------------------------------------------------------------------
    // Advances every tween by its clock: scaled tweens by deltaTime, unscaled ones by
    // unscaledDeltaTime. Tweens made during the update start at the next one.
    void Update(const FrameTime& time) { Update(time.deltaTime, time.unscaledDeltaTime); }
    void Update(double scaledSeconds, double unscaledSeconds);

    // --- making tweens ----------------------------------------------------------------------
    template <Tweenable T>
    std::shared_ptr<ValueTween<T>> To(TweenTarget target, std::function<T()> getter,
                                      std::function<void(T)> setter, T end, double duration) {
        auto tween =
            std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        tween->SetTarget(std::move(target));
        Add(tween);
        return tween;
    }

    std::shared_ptr<Tween> MoveTo(Transform& transform, Vector3 position, double duration);
    std::shared_ptr<Tween> LocalMoveTo(Transform& transform, Vector3 position, double duration);
    std::shared_ptr<Tween> AnchorPosTo(RectTransform& rect, Vector2 position, double duration);
    std::shared_ptr<Tween> AnchorPosXTo(RectTransform& rect, float x, double duration);
    std::shared_ptr<Tween> AnchorPosYTo(RectTransform& rect, float y, double duration);
    std::shared_ptr<Tween> ScaleTo(Transform& transform, Vector3 scale, double duration);
    std::shared_ptr<Tween> ScaleTo(Transform& transform, float scale, double duration);
    std::shared_ptr<Tween> ScaleXTo(Transform& transform, float x, double duration);
    std::shared_ptr<Tween> ScaleYTo(Transform& transform, float y, double duration);
    // Degrees about z, counter-clockwise.
    std::shared_ptr<Tween> RotateTo(Transform& transform, float degrees, double duration,
                                    RotateMode mode = RotateMode::Fast);
    std::shared_ptr<Tween> LocalRotateTo(Transform& transform, float degrees, double duration,
                                         RotateMode mode = RotateMode::Fast);
    // Linear ease unless set: the punch is its own curve.
    std::shared_ptr<Tween> PunchScale(Transform& transform, Vector3 punch, double duration,
                                      int vibrato = 10, float elasticity = 1.0f);
    // World positions; the path starts where the transform stands when the tween starts.
    std::shared_ptr<Tween> PathTo(Transform& transform, std::vector<Vector3> waypoints,
                                  double duration, PathType type = PathType::Linear);
    std::shared_ptr<Tween> LocalPathTo(Transform& transform, std::vector<Vector3> waypoints,
                                       double duration, PathType type = PathType::Linear);

    template <AlphaTweenable T>
    std::shared_ptr<Tween> FadeTo(T& target, float alpha, double duration) {
        return To<float>(
            TweenTarget::Of(target), [&target] { return static_cast<float>(target.Alpha()); },
            [&target](float value) { target.SetAlpha(value); }, alpha, duration);
    }
    template <ColorTweenable T>
    std::shared_ptr<Tween> ColorTo(T& target, ColorF color, double duration) {
        return To<ColorF>(
            TweenTarget::Of(target), [&target] { return static_cast<ColorF>(target.Color()); },
            [&target](ColorF value) { target.SetColor(value); }, color, duration);
    }

    std::shared_ptr<Sequence> CreateSequence();

    // --- control ----------------------------------------------------------------------------
    // Kills (or completes) every tween linked to the target; returns how many.
    int Kill(const TweenTarget& target, bool complete = false);
    int Complete(const TweenTarget& target) { return Kill(target, true); }
    int KillAll(bool complete = false);
    // A running tween linked to the target.
    bool IsTweening(const TweenTarget& target) const;
    // Running tweens, nested ones not counted.
    std::size_t ActiveCount() const;

    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

private:
    void Add(const std::shared_ptr<Tween>& tween, bool defaultEase = true);

    std::vector<std::shared_ptr<Tween>> tweens_;
    Ease defaultEase_ = Ease::OutQuad;
    bool updating_ = false;
};

}  // namespace Platform

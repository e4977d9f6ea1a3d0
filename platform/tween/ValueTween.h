#pragma once
// A tween of one value reached through a getter and a setter: the start is read when the
// tween starts, and every update writes the eased value between start and end. Every
// property tween (positions, scales, angles, alphas, colours, slider values) is one of these.

#include <functional>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenLerp.h"

namespace Platform {

template <Tweenable T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Adjusts the end once the start is known (the short way round for angles).
    using EndRule = std::function<T(T start, T end)>;

    ValueTween(Getter getter, Setter setter, T end, double duration)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          endValue_(end) {}

    void SetEndRule(EndRule rule) { endRule_ = std::move(rule); }

    // Valid once started.
    T StartValue() const { return start_; }
    T EndValue() const { return endValue_; }

protected:
    void Startup() override {
        start_ = getter_();
        endValue_ = IsRelative() ? TweenAdd(start_, end_) : end_;
        if (endRule_) endValue_ = endRule_(start_, endValue_);
    }
    void Render(double fraction) override {
        setter_(TweenLerp(start_, endValue_, EaseValue(GetEase(), fraction)));
    }

private:
    Getter getter_;
    Setter setter_;
    EndRule endRule_;
    T start_{};
    T end_;
    T endValue_;
};

}  // namespace Platform

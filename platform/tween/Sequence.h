#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween. Append places an item
// after everything so far, Join at the start of the tween appended or joined last, Insert at
// a given time. A tween put into a sequence leaves its manager and is driven by the sequence;
// it starts (reads its start values) when the sequence reaches it, and each loop of the
// sequence rewinds its tweens in reverse order before playing them again. Callbacks run
// when the playhead reaches their time (a callback at 0 at the start of every loop).
//
// A sequence is built before it first plays; it loops by restarting (Yoyo counts as
// Restart) and eases its whole timeline (Linear unless set). It dies with its own target and
// with the target of any of its tweens: an animation of a destroyed object is over.

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Platform {

class Sequence final : public Tween {
public:
    Sequence();

    Sequence& Append(std::shared_ptr<Tween> tween);
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(double time, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double time, std::function<void()> callback);

    std::size_t ItemCount() const { return items_.size(); }

protected:
    void Render(double fraction) override;
    void BeginLoop() override { Rewind(); }
    void Rewind() override;
    bool IsAlive() const override;
    void ResolveEnd(bool completed) override;

private:
    struct Item {
        double time = 0.0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };

    bool CanChange(const char* what) const;
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Place(Item item);

    std::vector<Item> items_;
    double lastTweenTime_ = 0.0;
    double playhead_ = 0.0;
    bool atLoopStart_ = true;
};

}  // namespace Platform

#include "platform/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string tag = LogTag("Sequence");

}  // namespace

Sequence::Sequence() : Tween(0.0) {
    SetEase(Ease::Linear);
}

bool Sequence::CanChange(const char* what) const {
    if (IsStarted() || !IsActive()) {
        Log::Error(tag + what + " on a sequence that has started is ignored");
        return false;
    }
    return true;
}

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!tween) {
        Log::Error(tag + "A null tween is not added");
        return false;
    }
    if (tween.get() == this || tween->IsNested() || !tween->IsActive() ||
        (tween->IsStarted() && !tween->appliedAtOnce_)) {
        Log::Error(tag + "A tween that runs elsewhere or has ended is not added");
        return false;
    }
    if (tween->appliedAtOnce_) {
        // It showed its end when it was made; it plays when the sequence reaches it.
        tween->Rewind();
        tween->started_ = false;
        tween->appliedAtOnce_ = false;
    }
    if (tween->Loops() < 0) tween->loops_ = 1;
    tween->nested_ = true;
    return true;
}

void Sequence::Place(Item item) {
    const double end = item.time + (item.tween ? item.tween->FullDuration() : 0.0);
    auto after = std::upper_bound(items_.begin(), items_.end(), item.time,
                                  [](double time, const Item& other) { return time < other.time; });
    items_.insert(after, std::move(item));
    SetDuration(std::max(Duration(), end));
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    return Insert(Duration(), std::move(tween));
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    return Insert(lastTweenTime_, std::move(tween));
}

Sequence& Sequence::Insert(double time, std::shared_ptr<Tween> tween) {
    if (!CanChange("Adding a tween") || !Adopt(tween)) return *this;
    time = std::max(time, 0.0);
    lastTweenTime_ = time;
    Place(Item{time, std::move(tween), {}});
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (CanChange("Adding an interval") && seconds > 0.0) SetDuration(Duration() + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
    if (CanChange("Adding a callback") && callback) {
        Place(Item{std::max(time, 0.0), nullptr, std::move(callback)});
    }
    return *this;
}

void Sequence::Render(double fraction) {
    const double playhead =
        std::clamp(EaseValue(GetEase(), fraction) * Duration(), 0.0, Duration());
    // Only forwards: going back happens through Rewind at a loop's start.
    if (playhead < playhead_) return;
    const double from = playhead_;
    const bool fromStart = atLoopStart_;
    playhead_ = playhead;
    atLoopStart_ = false;
    // By index: a callback may not change the list, but the vector stays valid either way.
    for (std::size_t i = 0; i < items_.size() && IsActive(); ++i) {
        const Item& item = items_[i];
        if (item.time > playhead) break;
        if (item.tween) {
            const std::shared_ptr<Tween> tween = item.tween;
            tween->DriveNested(playhead - item.time);
        } else if (fromStart ? item.time >= from : item.time > from) {
            std::function<void()> callback = item.callback;
            Invoke(callback);
        }
    }
}

void Sequence::Rewind() {
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        if (item->tween) item->tween->RewindNested();
    }
    playhead_ = 0.0;
    atLoopStart_ = true;
}

bool Sequence::IsAlive() const {
    if (!Target().IsAlive()) return false;
    for (const Item& item : items_) {
        if (item.tween && !item.tween->IsAlive()) return false;
    }
    return true;
}

void Sequence::ResolveEnd(bool completed) {
    Tween::ResolveEnd(completed);
    for (const Item& item : items_) {
        if (item.tween) item.tween->ResolveEnd(completed);
    }
}

}  // namespace Platform

/*
 * Runs one view's flight: GetSequence lays it out, Advance moves it on, and Dispose ends it and
 * returns the view to its pool.
 */
#include "game/economy/drops/BaseDropItem.h"

#include "game/economy/drops/DropItemPool.h"

namespace ZazeZode::Modules::DropItems {

void BaseDropItem::GetSequence(int itemIndex, float delaySpawn, float addDelayForMove) {
    KillSequence();
    duration_ = CreateSequence(itemIndex, delaySpawn, addDelayForMove);
    elapsed_ = 0.0;
    flying_ = true;
    // Shows the starting pose at once, before the first Advance.
    Render(0.0);
}

void BaseDropItem::GetSpawnSequence(int itemIndex, float delaySpawn, float delayForMove) {
    GetSequence(itemIndex, delaySpawn, delayForMove);
}

bool BaseDropItem::Advance(double seconds) {
    if (!flying_) return false;
    elapsed_ += seconds;
    // The time is capped so the last frame lands on the end: with a duration of 1.0, a step to
    // 1.03 renders 1.0 and returns true, once.
    Render(elapsed_ < duration_ ? elapsed_ : duration_);
    if (elapsed_ < duration_) return false;
    flying_ = false;
    return true;
}

void BaseDropItem::Init() {
    disposable_.Clear();
}

void BaseDropItem::Dispose() {
    KillSequence();
    burst_ = -1;
    if (onReleaseItem_.HasObservers()) onReleaseItem_.OnNext(this);
    if (pool_ != nullptr) pool_->Release(*this);
    if (disposable_.Count() > 0) disposable_.Clear();
}

void BaseDropItem::OnDestroy() {
    flying_ = false;
    if (onDestroyItem_.HasObservers()) onDestroyItem_.OnNext(this);
    // Lets the pool drop its references to the dying view.
    if (pool_ != nullptr) pool_->ItemDestroyed(*this);
}

}  // namespace ZazeZode::Modules::DropItems

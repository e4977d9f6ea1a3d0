#pragma once
// Anything on the board a dragged item can be released onto: it follows whether the dragged
// item overlaps it, and decides what a release onto it does.

#include "game/data/merge/StatsType.h"
#include "platform/engine/Component.h"
#include "platform/physics2d/ITriggerListener2D.h"
#include "platform/reactive/Subject.h"

namespace Tarnwell::Game::Board {

class BaseItemController;

class BaseEnterController : public Platform::Component, public Platform::ITriggerListener2D {
public:
    Platform::Observable<void> OnEnterItem() const { return onEnterItem_; }
    Platform::Observable<void> OnExitItem() const { return onExitItem_; }
    // The dragged item overlaps this target now.
    bool IsTrySetItem() const { return isTrySetItem_; }

    virtual ZazeZode::Game::StatsType InteractiveType() const = 0;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;
    virtual void EnterItem(BaseItemController& /*item*/) {}
    virtual void ExitItem(BaseItemController& /*item*/) {}
    // True when the release was taken.
    virtual bool TrySetItem(BaseItemController& item) = 0;

protected:
    // The dragged item whose trigger touched this target, if the collider belongs to one.
    static BaseItemController* DraggedItemOf(Platform::Collider2D& other);

private:
    Platform::Subject<void> onEnterItem_;
    Platform::Subject<void> onExitItem_;
    bool isTrySetItem_ = false;
};

}  // namespace Tarnwell::Game::Board

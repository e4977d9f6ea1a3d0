#pragma once
// A shared place for one subscription that may be filled after it is asked to end: operators
// use it when a value can arrive (and end the subscription) while Subscribe is still running.

#include "platform/reactive/Disposable.h"

namespace Platform {

class DisposableSlot {
public:
    DisposableSlot() = default;
    DisposableSlot(const DisposableSlot&) = delete;
    DisposableSlot& operator=(const DisposableSlot&) = delete;

    // Replaces (and ends) what was held; once disposed, disposes the new item at once.
    void Set(Disposable item);
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    Disposable item_;
    bool disposed_ = false;
};

}  // namespace Platform

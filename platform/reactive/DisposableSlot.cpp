#include "platform/reactive/DisposableSlot.h"

#include <utility>

namespace Platform {

void DisposableSlot::Set(Disposable item) {
    if (disposed_) {
        item.Dispose();
        return;
    }
    Disposable previous = std::exchange(item_, std::move(item));
    previous.Dispose();
}

void DisposableSlot::Dispose() {
    disposed_ = true;
    Disposable item = std::move(item_);
    item.Dispose();
}

}  // namespace Platform

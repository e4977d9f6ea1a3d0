#include "platform/reactive/CompositeDisposable.h"

#include <utility>

namespace Platform {

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(Disposable item) {
    if (disposed_) {
        item.Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

void CompositeDisposable::Dispose() {
    disposed_ = true;
    Clear();
}

void CompositeDisposable::Clear() {
    // Ending a subscription may add to or clear this holder again; work on a detached list,
    // and repeat for whatever was added meanwhile.
    while (!items_.empty()) {
        std::vector<Disposable> items = std::exchange(items_, {});
        for (Disposable& item : items) item.Dispose();
    }
}

}  // namespace Platform

#pragma once
// Holds many subscriptions and ends them together, the way a widget or screen ties what it
// subscribed to its own lifetime.

#include <cstddef>
#include <vector>

#include "platform/reactive/Disposable.h"

namespace Platform {

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    // After Dispose the item is disposed at once instead of being kept.
    void Add(Disposable item);
    // Ends everything held; later adds are disposed at once.
    void Dispose();
    // Ends everything held and stays usable.
    void Clear();

    std::size_t Count() const { return items_.size(); }
    bool IsDisposed() const { return disposed_; }

private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

}  // namespace Platform

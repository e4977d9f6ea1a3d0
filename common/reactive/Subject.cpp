#include "common/reactive/Subject.h"

#include <algorithm>

namespace ZazeZode::Common::Utils {

Subject::~Subject() {
    Dispose();
}

Platform::Disposable Subject::Subscribe(std::shared_ptr<IObserver> observer) {
    if (!observer) return {};
    return Own(subject_.Subscribe([observer] { observer->OnNext(); }));
}

Platform::Disposable Subject::Subscribe(std::function<void()> action) {
    if (!action) return {};
    return Own(subject_.Subscribe(std::move(action)));
}

Platform::Disposable Subject::Subscribe(Platform::Observer<void> observer) {
    return subject_.Subscribe(std::move(observer));
}

void Subject::Dispose() {
    std::vector<std::weak_ptr<Platform::DisposableSlot>> owned;
    owned.swap(disposable_);
    for (const auto& weak : owned)
        if (auto slot = weak.lock()) slot->Dispose();
    subject_.Dispose();
}

Platform::Disposable Subject::Own(Platform::Disposable subscription) {
    std::erase_if(disposable_, [](const auto& weak) { return weak.expired(); });
    auto slot = std::make_shared<Platform::DisposableSlot>();
    slot->Set(std::move(subscription));
    disposable_.push_back(slot);
    return Platform::Disposable([slot] { slot->Dispose(); });
}

}  // namespace ZazeZode::Common::Utils

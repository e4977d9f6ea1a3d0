#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectPool.h"
#include "ui/widgets/IViewPool.h"

namespace ZazeZode::UI {

template <class T>
concept DisposableView = requires(T& view) {
    view.Dispose();
};

// Copies of a view template under a parent, reused: a taken view is active, stands after the
// views taken before it, is injected afresh and carries a token that is cancelled when it is
// given back. Giving back a view that this pool did not hand out (or that is back already)
// is refused before anything changes. The resolver given to Init must outlive the pool.
template <class T>
class ViewPool final : public IViewPool<T> {
    using Ref = Platform::ComponentRef<T>;

public:
    ViewPool(T& viewTemplate, Platform::Node& parent)
        : template_(&viewTemplate), parent_(parent.weak_from_this()), pool_(MakeHooks()) {}
    ~ViewPool() override { Dispose(); }
    ViewPool(const ViewPool&) = delete;
    ViewPool& operator=(const ViewPool&) = delete;

    const std::vector<T*>& PooledItems() const override { return pooledItems_; }
    void Init(Platform::IObjectResolver& resolver) override { objectResolver_ = &resolver; }

    std::pair<T*, Platform::CancellationToken> GetWithToken() {
        if (objectResolver_ == nullptr) {
            throw std::logic_error("ViewPool: Init must give a resolver before the first Get");
        }
        Ref ref = pool_.Get();
        T* view = ref.Get();
        Platform::Node& node = view->GetNode();
        node.SetSiblingIndex(static_cast<int>(pooledItems_.size()));
        Platform::InjectHierarchy(node, *objectResolver_);
        pooledItems_.push_back(view);
        Platform::CancellationTokenSource& source = cancellationTokens_[view];
        source = Platform::CancellationTokenSource();
        return {view, source.Token()};
    }

    T& Get() override { return *GetWithToken().first; }

    void Release(T& view) override {
        auto taken = std::find(pooledItems_.begin(), pooledItems_.end(), &view);
        if (taken == pooledItems_.end()) {
            throw std::invalid_argument("ViewPool: the view was not taken from this pool");
        }
        pool_.Release(Ref(&view));
        pooledItems_.erase(taken);
        if constexpr (DisposableView<T>) view.Dispose();
        auto source = cancellationTokens_.find(&view);
        if (source != cancellationTokens_.end()) {
            source->second.Cancel();
            cancellationTokens_.erase(source);
        }
    }

    void ReleaseAll() override {
        for (auto it = pooledItems_.rbegin(); it != pooledItems_.rend(); ++it) {
            T* view = *it;
            pool_.Release(Ref(view));
            if constexpr (DisposableView<T>) view->Dispose();
            auto source = cancellationTokens_.find(view);
            if (source != cancellationTokens_.end()) source->second.Cancel();
        }
        pooledItems_.clear();
        cancellationTokens_.clear();
    }

    void Dispose() { ReleaseAll(); }

    std::size_t CountInactive() const { return pool_.CountInactive(); }

private:
    typename Platform::ObjectPool<Ref>::Hooks MakeHooks() {
        typename Platform::ObjectPool<Ref>::Hooks hooks;
        hooks.create = [this] {
            std::shared_ptr<Platform::Node> parent = parent_.lock();
            if (!parent || parent->IsDestroyed()) {
                throw std::logic_error("ViewPool: the parent of new views is gone");
            }
            Platform::InstantiateParams params;
            params.parent = parent.get();
            T* original = template_.Get();
            if (original == nullptr) throw std::logic_error("ViewPool: the view template is gone");
            Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
            return Ref(copy.GetComponent<T>());
        };
        hooks.onGet = [](Ref& ref) { ref->GetNode().SetActive(true); };
        hooks.onRelease = [](Ref& ref) {
            if (T* view = ref.Get()) view->GetNode().SetActive(false);
        };
        hooks.onDestroy = [](Ref& ref) {
            if (T* view = ref.Get()) Platform::Destroy(view->GetNode());
        };
        hooks.isAlive = [](const Ref& ref) { return ref.Get() != nullptr; };
        return hooks;
    }

    Ref template_;
    std::weak_ptr<Platform::Node> parent_;
    Platform::ObjectPool<Ref> pool_;
    std::vector<T*> pooledItems_;
    std::map<T*, Platform::CancellationTokenSource> cancellationTokens_;
    Platform::IObjectResolver* objectResolver_ = nullptr;
};

}  // namespace ZazeZode::UI

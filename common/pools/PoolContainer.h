#pragma once
// A pool of instances of one template component (a T on the template's node, T implementing
// IPoolInstance<T>, in practice a PoolEntity<T>). New instances are copies of the template's
// node made under `parent` through the injected resolver, so their injected fields are
// filled; the container keeps the handed-out ("active") instances in order.
//
// With a deactivate parent, instances move under it when released and back under `parent`
// when handed out, keeping their world positions; without one they never move.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

#include "common/pools/IPoolInstance.h"
#include "platform/async/Delay.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Transform.h"

namespace ZazeZode::Common {

template <>
class PoolContainer<void> {
public:
    virtual ~PoolContainer() = default;
    virtual IPoolInstance<>* GetItem(bool isActive) = 0;
    virtual void Release(IPoolInstance<>* instance, bool isDeactivate) = 0;
    virtual void Dispose() = 0;
};

template <class T>
class PoolContainer final : public PoolContainer<> {
    using Ref = Platform::ComponentRef<T>;

public:
    static constexpr std::size_t DefaultCapacity = 10;
    static constexpr std::size_t MaxSize = 10000;

    // The template's InstanceItem must be set (its Init called) before the first Get.
    PoolContainer(T& templateItem, Platform::Transform& parent,
                  Platform::Transform* deactivateParent = nullptr)
        : template_(&templateItem),
          parent_(&parent.GetNode()),
          deactivateParent_(deactivateParent != nullptr ? &deactivateParent->GetNode() : nullptr),
          pool_(MakeHooks(), true, DefaultCapacity, MaxSize) {}

    void Inject(Platform::IObjectResolver& resolver) { resolver_ = resolver.weak_from_this(); }

    T* Get(bool isActive) {
        T* item = pool_.Get().Get();
        if (deactivateParent_ && parent_) item->GetNode().SetParent(parent_.Get(), true);
        if (isActive) item->GetNode().SetActive(true);
        return item;
    }

    IPoolInstance<>* GetItem(bool isActive) override { return Get(isActive); }

    void Release(T* item, bool isDeactivate) {
        if (item == nullptr || item->IsDestroyed()) return;
        auto found = std::find(activeItems_.begin(), activeItems_.end(), Ref(item));
        if (found == activeItems_.end()) return;
        ReleaseSteps(*item, isDeactivate);
    }

    void Release(IPoolInstance<>* instance, bool isDeactivate) override {
        if (instance == nullptr) return;
        Platform::Component* component = instance->Instance();
        if (component == nullptr) return;
        T* item = dynamic_cast<T*>(component);
        if (item == nullptr) {
            throw std::invalid_argument(
                "PoolContainer: an instance of " +
                Platform::DescribeType(std::type_index(typeid(*component))) +
                " given to the pool of " + Platform::DescribeType<T>());
        }
        Release(item, isDeactivate);
    }

    void ReleaseAllItems(bool isDeactivate) {
        const std::vector<Ref> items = activeItems_;
        for (const Ref& ref : items) {
            if (T* item = ref.Get()) ReleaseSteps(*item, isDeactivate);
        }
    }

    // Sorts the active instances by key (ascending, equal keys kept in order) and gives each
    // the sibling index of its position.
    void OrderingItems(const std::function<int(T&)>& selector) {
        std::vector<std::pair<int, Ref>> keyed;
        for (const Ref& ref : activeItems_) {
            if (T* item = ref.Get()) keyed.emplace_back(selector(*item), ref);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        activeItems_.clear();
        for (auto& [key, ref] : keyed) activeItems_.push_back(ref);
        for (std::size_t i = 0; i < activeItems_.size(); ++i) {
            activeItems_[i]->GetNode().SetSiblingIndex(static_cast<int>(i));
        }
    }

    // Fills the pool ahead of need: count instances, a frame after every fourth (from the
    // first), one more frame, then all released.
    Platform::Task<> Warm(int count, bool isActive, bool isDeactivate) {
        std::vector<Ref> items;
        for (int i = 0; i < count; ++i) {
            items.emplace_back(Get(isActive));
            if (i % 4 == 0) co_await Platform::NextFrame();
        }
        co_await Platform::NextFrame();
        for (const Ref& ref : items) Release(ref.Get(), isDeactivate);
    }

    // Destroys the free instances; those handed out stay as they are.
    void Dispose() override { pool_.Clear(); }

    const std::vector<Ref>& ActiveItems() const { return activeItems_; }
    std::size_t CountInactive() const { return pool_.CountInactive(); }
    std::size_t CountCreated() const { return pool_.CountCreated(); }

private:
    typename Platform::ObjectPool<Ref>::Hooks MakeHooks() {
        typename Platform::ObjectPool<Ref>::Hooks hooks;
        hooks.create = [this] { return Create(); };
        hooks.onGet = [this](Ref& ref) {
            ref->OnGet(*this);
            activeItems_.push_back(ref);
        };
        hooks.onRelease = [this](Ref& ref) {
            ref->OnRelease();
            Forget(ref);
        };
        hooks.onDestroy = [this](Ref& ref) {
            if (T* item = ref.Get()) {
                Forget(ref);
                Platform::Destroy(item->GetNode());
            }
        };
        hooks.isAlive = [](const Ref& ref) { return static_cast<bool>(ref); };
        return hooks;
    }

    Ref Create() {
        T* source = template_ ? template_->InstanceItem() : nullptr;
        if (source == nullptr || !parent_) {
            throw std::logic_error("PoolContainer of " + Platform::DescribeType<T>() +
                                   ": the template's Init has not run, or the parent is gone");
        }
        std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
        Platform::Node& copy = Platform::Instantiate(
            source->GetNode(), {.parent = parent_.Get(), .resolver = resolver.get()});
        T* item = copy.GetComponent<T>();
        item->Init();
        return Ref(item);
    }

    void ReleaseSteps(T& item, bool isDeactivate) {
        Platform::Node& node = item.GetNode();
        if (isDeactivate) node.SetActive(false);
        if (deactivateParent_) node.SetParent(deactivateParent_.Get(), true);
        node.GetTransform().SetPosition(Platform::Vector3::Zero());
        pool_.Release(Ref(&item));
    }

    void Forget(const Ref& ref) {
        auto found = std::find(activeItems_.begin(), activeItems_.end(), ref);
        if (found != activeItems_.end()) activeItems_.erase(found);
    }

    Ref template_;
    Platform::NodeRef parent_;
    Platform::NodeRef deactivateParent_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::vector<Ref> activeItems_;
    Platform::ObjectPool<Ref> pool_;
};

}  // namespace ZazeZode::Common

#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace ZazeZode::Modules::DropItems {

class DropItemPool;
class IDropItemData;

// A pooled view of one flying item. Its flight is a timeline advanced by the drop controller
// on unscaled time; Dispose ends the flight and gives the view back to its pool.
class BaseDropItem : public Platform::Component {
public:
    Platform::Observable<BaseDropItem*> OnReleaseItem() const { return onReleaseItem_; }
    Platform::Observable<BaseDropItem*> OnDestroyItem() const { return onDestroyItem_; }
    // Subscriptions tied to the current use; cleared when the view goes back.
    Platform::CompositeDisposable& Disposable() { return disposable_; }
    BaseDropItem& InstanceItem() { return *this; }

    virtual const IDropItemData* GetData() const = 0;
    virtual void InjectData(std::shared_ptr<IDropItemData> data) = 0;

    // Kills the running flight and starts the one for item itemIndex of its burst.
    void GetSequence(int itemIndex, float delaySpawn, float addDelayForMove);
    // The same, for a flight the caller keeps apart from its burst's counting.
    void GetSpawnSequence(int itemIndex, float delaySpawn = 0.0f, float delayForMove = 0.0f);
    bool IsFlying() const { return flying_; }
    // Advances the flight; true when it completed during this step.
    bool Advance(double seconds);
    void KillSequence() { flying_ = false; }

    // After the base's own set-up (the disposable made or cleared).
    virtual void Init();
    // Ends the flight, tells OnReleaseItem, goes back to its pool, clears Disposable.
    void Dispose();

    // Pool hooks.
    virtual void OnTakenFromPool() {}
    virtual void OnReturnedToPool() {}
    DropItemPool* Pool() const { return pool_; }
    void SetPool(DropItemPool* pool) { pool_ = pool; }
    // The burst this view flies for, as the controller numbers them.
    int Burst() const { return burst_; }
    void SetBurst(int burst) { burst_ = burst; }

protected:
    // Lays out the flight; Render then shows it at a time since its start.
    virtual double CreateSequence(int itemIndex, float delaySpawn, float addDelayForMove) = 0;
    virtual void Render(double elapsed) = 0;
    void OnDestroy() override;

private:
    Platform::Subject<BaseDropItem*> onReleaseItem_;
    Platform::Subject<BaseDropItem*> onDestroyItem_;
    Platform::CompositeDisposable disposable_;
    DropItemPool* pool_ = nullptr;
    double elapsed_ = 0.0;
    double duration_ = 0.0;
    int burst_ = -1;
    bool flying_ = false;
};

// A drop view that knows its data as T.
template <class T>
class BaseDropItemOf : public BaseDropItem {
public:
    const T* Data() const { return data_.get(); }
    const IDropItemData* GetData() const override { return data_.get(); }
    void InjectData(std::shared_ptr<IDropItemData> data) override {
        data_ = std::dynamic_pointer_cast<T>(std::move(data));
        OnDataInjected();
    }

protected:
    virtual void OnDataInjected() {}
    void ClearData() { data_.reset(); }

private:
    std::shared_ptr<T> data_;
};

}  // namespace ZazeZode::Modules::DropItems

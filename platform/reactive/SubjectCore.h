#pragma once
// The subscriber list behind Subject and ReactiveProperty. Delivery walks a contiguous list
// without allocating; subscribers added during a delivery wait for the next one, and
// subscribers removed during a delivery are only marked and swept once the outermost
// delivery has returned, so a callback that is running is never destroyed under itself.
// An owner that dies during its own delivery hands the core to itself until it returns.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observer.h"

namespace Platform::Detail {

template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
    SubjectCore() = default;
    SubjectCore(const SubjectCore&) = delete;
    SubjectCore& operator=(const SubjectCore&) = delete;
    virtual ~SubjectCore() = default;

    bool IsOpen() const { return state_ == State::Open; }

    bool HasObservers() const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [](const Entry& entry) { return entry.active; });
    }

    // A terminated core answers at once with its terminal signal; a disposed one stays silent.
    Disposable Subscribe(Observer<T> observer) {
        if (!IsOpen()) {
            SignalTerminal(observer);
            return Disposable();
        }
        return Add(std::move(observer));
    }

    // Adds the observer, then hands it the current value alone.
    template <class... V>
    Disposable SubscribeReplaying(Observer<T> observer, const V&... current) {
        if (!IsOpen()) {
            SignalTerminal(observer);
            return Disposable();
        }
        Observer<T> replayTo = observer;
        Disposable subscription = Add(std::move(observer));
        {
            DeliveryScope scope(*this);
            replayTo.OnNext(current...);
        }
        return subscription;
    }

    // To every subscriber present when the delivery starts, in subscription order.
    template <class... V>
    void Next(const V&... value) {
        if (!IsOpen()) return;
        DeliveryScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (entries_[index].active) entries_[index].observer.OnNext(value...);
        }
    }

    // Like Next, but a newer value published by a callback supersedes this one: the
    // subscribers not yet reached get only the newer value, so none is left with a stale one.
    template <class... V>
    void NextLatest(const V&... value) {
        if (!IsOpen()) return;
        DeliveryScope scope(*this);
        const std::uint64_t publication = ++publications_;
        const std::size_t count = entries_.size();
        for (std::size_t index = 0; index < count && publication == publications_; ++index) {
            if (entries_[index].active) entries_[index].observer.OnNext(value...);
        }
    }

    void Error(std::exception_ptr error) {
        if (!IsOpen()) return;
        state_ = State::Failed;
        error_ = error;
        Terminate();
    }

    void Completed() {
        if (!IsOpen()) return;
        state_ = State::Completed;
        Terminate();
    }

    // Ends every subscription without a signal; nothing is delivered afterwards.
    void Dispose() {
        if (state_ == State::Disposed) return;
        state_ = State::Disposed;
        DeliveryScope scope(*this);
        DeactivateAll();
    }

    // Called by the owner as it dies, with its own reference to the core.
    static void ReleaseOwner(std::shared_ptr<SubjectCore> owner) {
        if (!owner) return;
        owner->Dispose();
        if (owner->depth_ > 0) owner->selfKeep_ = std::move(owner);
    }

private:
    enum class State { Open, Completed, Failed, Disposed };

    struct Entry {
        std::uint64_t id;
        bool active;
        Observer<T> observer;
    };

    class DeliveryScope {
    public:
        explicit DeliveryScope(SubjectCore& core) : core_(core) { ++core_.depth_; }
        ~DeliveryScope() {
            if (--core_.depth_ > 0) return;
            core_.Sweep();
            if (core_.selfKeep_) {
                // The owner died during this delivery; the core goes with this last scope.
                std::shared_ptr<SubjectCore> self = std::move(core_.selfKeep_);
            }
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        SubjectCore& core_;
    };

    Disposable Add(Observer<T> observer) {
        const std::uint64_t id = nextId_++;
        entries_.push_back(Entry{id, true, std::move(observer)});
        std::weak_ptr<SubjectCore> weak = this->weak_from_this();
        return Disposable([weak, id] {
            if (std::shared_ptr<SubjectCore> core = weak.lock()) core->Remove(id);
        });
    }

    void Remove(std::uint64_t id) {
        // Ids grow with every subscription and sweeping keeps the order.
        auto it = std::lower_bound(
            entries_.begin(), entries_.end(), id,
            [](const Entry& entry, std::uint64_t value) { return entry.id < value; });
        if (it == entries_.end() || it->id != id || !it->active) return;
        it->active = false;
        swept_ = true;
        if (depth_ == 0) SweepNow();
    }

    // Through a scope, so an owner that dies while callbacks are released is handled too.
    void SweepNow() { DeliveryScope scope(*this); }

    void Terminate() {
        DeliveryScope scope(*this);
        const std::size_t count = entries_.size();
        for (std::size_t index = 0; index < count; ++index) {
            if (!entries_[index].active) continue;
            entries_[index].active = false;
            swept_ = true;
            SignalTerminal(entries_[index].observer);
        }
        DeactivateAll();
    }

    void SignalTerminal(const Observer<T>& observer) const {
        if (state_ == State::Failed) {
            observer.OnError(error_);
        } else if (state_ == State::Completed) {
            observer.OnCompleted();
        }
    }

    void DeactivateAll() {
        for (Entry& entry : entries_) entry.active = false;
        swept_ = swept_ || !entries_.empty();
    }

    // Runs only outside any delivery. Releasing an observer may run arbitrary destructors that
    // subscribe or unsubscribe here again, so the list is made consistent first and the
    // released callbacks are destroyed under a delivery scope.
    void Sweep() {
        while (swept_) {
            swept_ = false;
            for (Entry& entry : entries_) {
                if (!entry.active) released_.push_back(std::move(entry.observer));
            }
            std::erase_if(entries_, [](const Entry& entry) { return !entry.active; });
            ++depth_;
            released_.clear();
            --depth_;
        }
    }

    std::vector<Entry> entries_;
    std::vector<Observer<T>> released_;
    std::uint64_t nextId_ = 1;
    std::uint64_t publications_ = 0;
    int depth_ = 0;
    bool swept_ = false;
    State state_ = State::Open;
    std::exception_ptr error_;
    std::shared_ptr<SubjectCore> selfKeep_;
};

}  // namespace Platform::Detail

/*
 * Drives a purchase from the store adapter to the granted goods. Init fills activeAdapters_, from
 * which Selected picks the adapter for each operation, so Init has to finish before the others can
 * succeed. Adapter operations that are awaited run through Guarded, which turns an exception into
 * a failed result. New, pending and store-delivered orders all meet in Deliver, which raises the
 * event, saves and then confirms the order; declined_ and delivering_ carry a subscriber's refusal
 * back to it.
 */
#include "services/purchasing/PurchasingManager.h"

#include <exception>
#include <utility>

#include "core/contracts/RuntimeClassName.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace ZazeZode::Modules::Purchasing {

namespace {

constexpr const char* kTag = "[Purchasing] ";

// The return types below stand before the class name, where the class's own Result alias is not
// visible.
template <class T>
using Result = Common::Utils::AsyncResult<T>;

std::string CodeText(const Common::Utils::AsyncResult<>& result) {
    return std::to_string(result.ErrorCodeOrDefault());
}

// Runs one adapter call; an exception it throws is logged and fails only this call.
// Callers pass the call as a named local: g++ 12 may destroy a closure made inside a co_await
// operand twice.
template <class T, class Call>
Platform::Task<Result<T>> Guarded(const char* operation,
                                  std::shared_ptr<IPurchasingAdapter> adapter, Call call) {
    // Both handlers only fill this text, so one log line and one failed result serve them.
    std::string failure;
    try {
        // The co_await must stay inside the try: it catches what the call throws at its start as
        // well as what it throws after a suspension. A failure the adapter returns without
        // throwing passes through unchanged and is not logged here.
        co_return co_await call();
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown exception";
    }
    Platform::Log::Error(kTag + (operation + (" of " + Core::RuntimeClassNameOf(*adapter))) +
                         " failed with an exception: " + failure);
    co_return Result<T>::Failure(PurchasingManager::ErrorCode, failure);
}

}  // namespace

PurchasingManager::PurchasingManager(
    std::vector<std::shared_ptr<IPurchasingAdapter>> adapters,
    std::vector<std::shared_ptr<IPurchasingItemsProvider>> itemsProviders,
    std::shared_ptr<Platform::INetworkReachability> reachability,
    std::function<std::shared_ptr<Core::ISaveManager>()> saves)
    : adapters_(std::move(adapters)),
      itemsProviders_(std::move(itemsProviders)),
      reachability_(std::move(reachability)),
      saves_(std::move(saves)) {}

// Delegates without a save source. It stays empty when no save manager is registered, and Deliver
// then skips the save.
PurchasingManager::PurchasingManager(Platform::IObjectResolver& resolver)
    : PurchasingManager(resolver.ResolveAll<IPurchasingAdapter>(),
                        resolver.ResolveAll<IPurchasingItemsProvider>(),
                        resolver.ResolveOptional<Platform::INetworkReachability>()) {
    // The save module starts before this one; it is looked up when a grant is saved.
    if (resolver.IsRegistered<Core::ISaveManager>()) {
        saves_ = [lazy = resolver.ResolveLazy<Core::ISaveManager>()] { return lazy.Get(); };
    }
}

// The index counts the adapters that came up, not the registered ones: if the first of two fails
// in Init, index 0 means the second. The failure is written only when null is returned.
std::shared_ptr<IPurchasingAdapter> PurchasingManager::Selected(Result<void>& failure) const {
    if (selectedAdapter_ >= 0 &&
        static_cast<std::size_t>(selectedAdapter_) < activeAdapters_.size()) {
        return activeAdapters_[static_cast<std::size_t>(selectedAdapter_)];
    }
    failure = Result<void>::Failure(
        ErrorCode, "The purchase adapter is unavailable, index selected adapter: " +
                       std::to_string(selectedAdapter_));
    return nullptr;
}

// Has to run once, since a second run would append the same adapters and subscribe to them again.
Platform::Task<Result<void>> PurchasingManager::Init() {
    // Keeps the manager alive across the awaits. shared_from_this throws unless a shared_ptr
    // already owns the manager.
    std::shared_ptr<PurchasingManager> self = shared_from_this();
    if (reachability_ && !reachability_->IsReachable()) {
        Platform::Log::Error(std::string(kTag) +
                             "There is no internet connection, so purchases will not be "
                             "initialized");
        // Success here leaves no active adapter, so later operations return the "unavailable"
        // failure of Selected.
        co_return Result<void>();
    }
    IPurchasingAdapter::Items items;
    for (const std::shared_ptr<IPurchasingItemsProvider>& provider : itemsProviders_) {
        std::optional<IPurchasingAdapter::Items> provided = provider->GetPurchaseItems();
        // A provider without a list is skipped. The lists are joined in provider order, and
        // duplicates are kept.
        if (provided) items.insert(items.end(), provided->begin(), provided->end());
    }
    for (const std::shared_ptr<IPurchasingAdapter>& adapter : adapters_) {
        const std::string name = Core::RuntimeClassNameOf(*adapter);
        auto init = [adapter, items] { return adapter->Init(items); };
        // Each adapter is awaited before the next starts, so the active ones keep the order of
        // adapters_, on which the selected index relies.
        Result<void> result = co_await Guarded<void>("Init", adapter, init);
        if (result.Success()) {
            activeAdapters_.push_back(adapter);
            // The manager owns this subscription, so the handler holds it weakly; a strong pointer
            // would keep the manager alive through its own member. An order that arrives after the
            // manager is gone is ignored here and not confirmed.
            adapterSubscriptions_.Add(adapter->OnOrderDelivered().Subscribe(
                [weak = weak_from_this(), adapter](const PurchaseCompletion& completion) {
                    if (std::shared_ptr<PurchasingManager> manager = weak.lock()) {
                        // The handler is no coroutine and cannot await, so the delivery runs on by
                        // itself; DeliverPending keeps the manager alive from there.
                        Platform::Forget(manager->DeliverPending(adapter, completion));
                    }
                }));
        } else {
            Platform::Log::Error(kTag + ("Initialization error " + name) + ", code: " +
                                 CodeText(result) + ", message: " + result.ErrorMessage());
        }
    }
    // Comes after the loop because it needs a selected adapter. A failure is only logged, and
    // items without a store price go on showing their default.
    Result<void> metadata = co_await UpdateProductsMetadata();
    if (!metadata.Success()) {
        Platform::Log::Error(kTag +
                             ("Failed to update purchase metadata, code: " + CodeText(metadata)) +
                             ", message: " + metadata.ErrorMessage());
    }
    Result<void> subscriptions = co_await CheckForActiveSubscriptions();
    if (!subscriptions.Success()) {
        Platform::Log::Error(
            kTag + ("Failed to check active subscriptions, code: " + CodeText(subscriptions)) +
            ", message: " + subscriptions.ErrorMessage());
    }
    co_return Result<void>();
}

Platform::Task<Result<void>> PurchasingManager::PostInit() {
    std::shared_ptr<PurchasingManager> self = shared_from_this();
    // After an offline Init this returns the failure of Selected, which is logged while PostInit
    // still succeeds.
    Result<void> pending = co_await ProcessPendingPurchases();
    if (!pending.Success()) {
        Platform::Log::Error(kTag + ("Pending Purchases error, code: " + CodeText(pending)) +
                             ", message: " + pending.ErrorMessage());
    }
    co_return Result<void>();
}

Platform::Task<Result<void>> PurchasingManager::UpdateProductsMetadata() {
    Result<void> failure;
    std::shared_ptr<IPurchasingAdapter> adapter = Selected(failure);
    if (!adapter) co_return failure;
    // The closure holds the adapter and not the manager, as nothing of the manager is used after
    // the await.
    auto update = [adapter] { return adapter->UpdateProductsMetadata(); };
    co_return co_await Guarded<void>("UpdateProductsMetadata", adapter, update);
}

Platform::Task<Result<void>> PurchasingManager::PurchaseItem(
    std::shared_ptr<IPurchaseItem> purchaseItem) {
    std::shared_ptr<PurchasingManager> self = shared_from_this();
    Result<void> failure;
    std::shared_ptr<IPurchasingAdapter> adapter = Selected(failure);
    if (!adapter) co_return failure;
    const std::string name = Core::RuntimeClassNameOf(*adapter);
    auto buy = [adapter, purchaseItem] { return adapter->PurchaseItem(purchaseItem); };
    Result<std::shared_ptr<const PurchaseAnswer>> purchase =
        co_await Guarded<std::shared_ptr<const PurchaseAnswer>>("PurchaseItem", adapter, buy);
    // Nothing is reported or granted for a failed purchase; its failure is passed on without the
    // answer type.
    if (!purchase.Success()) co_return Result<void>(purchase);
    const std::shared_ptr<const PurchaseAnswer> answer = purchase.Result();
    std::shared_ptr<IPurchasingAnalyticsAdapter> analytics;
    // An exception here costs only the analytics. The purchase is already made, so the delivery
    // must still follow.
    try {
        analytics = adapter->GetAnalyticsAdapter();
    } catch (const std::exception& error) {
        Platform::Log::Error(kTag + ("GetAnalyticsAdapter of " + name) +
                             " failed with an exception: " + error.what());
    }
    // Reported before the delivery, so a purchase whose goods are declined is counted too. Without
    // an answer the report is skipped, but the goods are still delivered.
    if (analytics && answer) analytics->Purchase(*purchaseItem, *answer);
    PurchaseCompletion completion{purchaseItem, answer};
    const bool granted = co_await Deliver(adapter, completion);
    if (!granted) {
        // The caller sees a failure although the store accepted the purchase: Deliver has not
        // confirmed the order.
        co_return Result<void>::Failure(
            ErrorCode, "The goods of " + purchaseItem->Name() + " were not granted");
    }
    co_return Result<void>();
}

// Takes effect only when called from within an OnPurchaseSucceeded handler. A subscriber that
// decides later, after an await of its own, gets just the warning. If several decline, the last
// reason is kept.
void PurchasingManager::DeclineDelivery(std::string reason) {
    if (!delivering_) {
        Platform::Log::Warning(kTag + ("A delivery was declined while none runs: " + reason));
        return;
    }
    declined_ = std::move(reason);
}

Platform::Task<bool> PurchasingManager::Deliver(std::shared_ptr<IPurchasingAdapter> adapter,
                                                PurchaseCompletion completion) {
    std::shared_ptr<PurchasingManager> self = shared_from_this();
    declined_.reset();
    if (onPurchaseSucceeded_.HasObservers()) {
        // There is no co_await between the reset above and the reading of declined_ below, so
        // another delivery on the same thread cannot mix its refusal into this one.
        delivering_ = true;
        onPurchaseSucceeded_.OnNext(completion.Item);
        delivering_ = false;
    } else {
        // Without a subscriber the goods would go nowhere, so this counts as a refusal and the
        // order is not confirmed.
        declined_ = "nothing grants purchases";
    }
    if (declined_) {
        Platform::Log::Warning(kTag + ("The goods of " + completion.Item->Name()) +
                               " were not granted (" + *declined_ +
                               "); the order stays open at the store");
        declined_.reset();
        co_return false;
    }
    // The goods reach the disk before the store forgets the order.
    if (saves_) {
        // The source may also yield no manager; the order is then confirmed without a save.
        if (std::shared_ptr<Core::ISaveManager> saves = saves_()) saves->Save();
    }
    auto finish = [adapter, completion] { return adapter->FinishPurchase(completion); };
    Result<void> finished = co_await Guarded<void>("FinishPurchase", adapter, finish);
    // The goods are granted by now, so a failed confirmation is logged and the result stays true.
    if (!finished.Success()) {
        Platform::Log::Error(
            kTag + ("Failed to finish the purchase of " + completion.Item->Name()) +
            ", code: " + CodeText(finished) + ", message: " + finished.ErrorMessage());
    }
    co_return true;
}

// The arguments are taken by value because the event handler in Init does not wait; they have to
// live in this coroutine's frame. Whether the goods were granted is not passed on, as Deliver logs
// a refusal itself.
Platform::Task<> PurchasingManager::DeliverPending(std::shared_ptr<IPurchasingAdapter> adapter,
                                                   PurchaseCompletion completion) {
    std::shared_ptr<PurchasingManager> self = shared_from_this();
    Platform::Log::Info(kTag + ("Pending purchase succeeded: " + completion.Item->Name()));
    co_await Deliver(std::move(adapter), std::move(completion));
}

Platform::Task<Result<void>> PurchasingManager::ProcessPendingPurchases() {
    std::shared_ptr<PurchasingManager> self = shared_from_this();
    Result<void> failure;
    std::shared_ptr<IPurchasingAdapter> adapter = Selected(failure);
    if (!adapter) co_return failure;
    auto process = [adapter] { return adapter->ProcessPendingPurchases(); };
    Result<std::vector<PurchaseCompletion>> pending =
        co_await Guarded<std::vector<PurchaseCompletion>>("ProcessPendingPurchases", adapter,
                                                          process);
    if (pending.Success()) {
        // Orders are delivered one after another. A declined one neither stops the rest nor
        // changes the returned result, which tells only whether the adapter could list the orders.
        for (const PurchaseCompletion& completion : pending.Result()) {
            co_await DeliverPending(adapter, completion);
        }
    }
    co_return Result<void>(pending);
}

Platform::Task<Result<void>> PurchasingManager::RestorePurchases() {
    std::shared_ptr<PurchasingManager> self = shared_from_this();
    Result<void> failure;
    std::shared_ptr<IPurchasingAdapter> adapter = Selected(failure);
    if (!adapter) co_return failure;
    auto restoring = [adapter] { return adapter->RestorePurchases(); };
    Result<void> restore = co_await Guarded<void>("RestorePurchases", adapter, restoring);
    // Runs even when the restore failed, and its own outcome does not alter the returned result.
    co_await CheckForActiveSubscriptions();
    co_return restore;
}

Platform::Task<Result<void>> PurchasingManager::CheckForActiveSubscriptions() {
    std::shared_ptr<PurchasingManager> self = shared_from_this();
    Result<void> failure;
    std::shared_ptr<IPurchasingAdapter> adapter = Selected(failure);
    if (!adapter) co_return failure;
    auto checking = [adapter] { return adapter->CheckForActiveSubscriptions(); };
    Result<std::vector<std::string>> check = co_await Guarded<std::vector<std::string>>(
        "CheckForActiveSubscriptions", adapter, checking);
    if (check.Success()) {
        std::string ids;
        for (const std::string& id : check.Result()) {
            if (!ids.empty()) ids += ", ";
            ids += id;
        }
        Platform::Log::Info(kTag + ("Active subscriptions: " + ids));
        // The list and the flag are set before the event, so a subscriber reads the new state. The
        // event follows every successful check, even if the list is unchanged. An empty list with
        // the flag set means that none is active; without the flag it means not known yet. A
        // failed check leaves the earlier list and flag in place.
        activeSubscriptions_ = check.Result();
        activeSubscriptionsChecked_ = true;
        onActiveSubscriptionsChanged_.OnNext();
    } else {
        Platform::Log::Error(
            kTag + ("Error while checking for active subscriptions, code: " + CodeText(check)) +
            ", message: " + check.ErrorMessage());
    }
    co_return Result<void>(check);
}

Result<std::vector<std::shared_ptr<IPurchaseItem>>> PurchasingManager::GetNonConsumedItems() {
    Result<void> failure;
    std::shared_ptr<IPurchasingAdapter> adapter = Selected(failure);
    if (!adapter) return failure;
    // This call is synchronous, so Guarded, which awaits, does not fit; the handler gives the same
    // log text and error code.
    try {
        return adapter->GetNonConsumedItems();
    } catch (const std::exception& error) {
        Platform::Log::Error(kTag +
                             ("GetNonConsumedItems of " + Core::RuntimeClassNameOf(*adapter)) +
                             " failed with an exception: " + error.what());
        return Result<std::vector<std::shared_ptr<IPurchaseItem>>>::Failure(ErrorCode,
                                                                            error.what());
    }
}

}  // namespace ZazeZode::Modules::Purchasing

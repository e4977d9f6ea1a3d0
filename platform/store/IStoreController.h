#pragma once
// The app's side of the store's billing service: connect, define and fetch products, fetch the
// orders that exist, buy, confirm pending orders, and list the current orders. Answers come
// back on the observables, on the main loop, never inside the call that asked for them.

#include <memory>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "platform/store/StoreOrder.h"
#include "platform/store/StoreProduct.h"

namespace Platform {

class IStoreController {
public:
    virtual ~IStoreController() = default;

    // Throws when the store cannot be reached.
    virtual Task<> Connect() = 0;
    // Answered on ProductsFetched or ProductFetchFailed.
    virtual void FetchProducts(std::vector<ProductDefinition> definitions) = 0;
    // Answered on PurchasesFetched or PurchasesFetchFailed.
    virtual void FetchPurchases() = 0;
    // Answered on PurchasePending, PurchaseDeferred or PurchaseFailed.
    virtual void Purchase(std::shared_ptr<const StoreProduct> product) = 0;
    // Marks a pending order done; answered on PurchaseConfirmed. Throws for an order that is
    // not pending.
    virtual void ConfirmOrder(const StoreOrderPtr& order) = 0;
    // Every order the store holds for the app now, but the used-up and failed ones.
    virtual std::vector<StoreOrderPtr> Orders() const = 0;

    virtual Observable<std::vector<std::shared_ptr<const StoreProduct>>> ProductsFetched()
        const = 0;
    virtual Observable<StoreFailure> ProductFetchFailed() const = 0;
    virtual Observable<StoreOrderLists> PurchasesFetched() const = 0;
    virtual Observable<StoreFailure> PurchasesFetchFailed() const = 0;
    virtual Observable<StoreOrderPtr> PurchasePending() const = 0;
    virtual Observable<StoreOrderPtr> PurchaseDeferred() const = 0;
    virtual Observable<StoreOrderPtr> PurchaseConfirmed() const = 0;
    virtual Observable<PurchaseFailure> PurchaseFailed() const = 0;
    virtual Observable<StoreFailure> StoreDisconnected() const = 0;
};

}  // namespace Platform

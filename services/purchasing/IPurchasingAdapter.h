#pragma once
// One app store as the purchasing module uses it. Every operation but GetAnalyticsAdapter,
// GetNonConsumedItems and OnOrderDelivered is asynchronous and answers on the main loop.
//
// Goods are granted before the store forgets an order: a purchase, a pending order completed
// at start and an order the store delivers by itself (OnOrderDelivered) each come to the
// module as a completion whose goods it grants; only then does it call FinishPurchase, which
// records the order as granted and confirms it at the store. An order that was granted once
// is never delivered again.

#include <memory>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "services/purchasing/IPurchaseItem.h"
#include "services/purchasing/IPurchasingAnalyticsAdapter.h"
#include "services/purchasing/PurchaseAnswer.h"
#include "services/purchasing/PurchaseCompletion.h"

namespace ZazeZode::Modules::Purchasing {

class IPurchasingAdapter {
public:
    template <class T = void>
    using Result = Common::Utils::AsyncResult<T>;
    using Items = std::vector<std::shared_ptr<IPurchaseItem>>;

    virtual ~IPurchasingAdapter() = default;

    virtual Platform::Task<Result<>> Init(Items purchaseItems) = 0;
    virtual Platform::Task<Result<>> UpdateProductsMetadata() = 0;
    virtual Platform::Task<Result<std::shared_ptr<const PurchaseAnswer>>> PurchaseItem(
        std::shared_ptr<IPurchaseItem> purchaseItem) = 0;
    virtual Platform::Task<Result<>> RestorePurchases() = 0;
    // The orders left pending by an earlier run, ready to be granted.
    virtual Platform::Task<Result<std::vector<PurchaseCompletion>>> ProcessPendingPurchases() = 0;
    // The store product ids of the active subscriptions.
    virtual Platform::Task<Result<std::vector<std::string>>> CheckForActiveSubscriptions() = 0;
    // None when purchases are not reported.
    virtual std::shared_ptr<IPurchasingAnalyticsAdapter> GetAnalyticsAdapter() = 0;
    // Products bought earlier whose orders are done at the store.
    virtual Items GetNonConsumedItems() = 0;

    // A paid order that arrived while no purchase of its product was open.
    virtual Platform::Observable<PurchaseCompletion> OnOrderDelivered() const = 0;
    // The goods of a completion were granted: remember it and confirm its order.
    virtual Platform::Task<Result<>> FinishPurchase(PurchaseCompletion completion) = 0;
};

}  // namespace ZazeZode::Modules::Purchasing

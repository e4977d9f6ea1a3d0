#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"
#include "platform/reactive/Observable.h"
#include "services/purchasing/IPurchaseItem.h"

namespace ZazeZode::Modules::Purchasing {

// The one road to the app store's real-money products.
class IPurchasingManager {
public:
    virtual ~IPurchasingManager() = default;

    // Every product paid for, once its order is complete: purchases and completed pending
    // orders. Subscribers grant the goods while the event runs.
    virtual Platform::Observable<std::shared_ptr<IPurchaseItem>> OnPurchaseSucceeded() const = 0;
    virtual Platform::Observable<void> OnActiveSubscriptionsChanged() const = 0;
    virtual const std::vector<std::string>& ActiveSubscriptions() const = 0;
    // Whether ActiveSubscriptions is the store's answer of this run: false until a check has
    // succeeded (no network, no adapter up, or every check failed).
    virtual bool ActiveSubscriptionsChecked() const = 0;
    virtual Platform::Task<Common::Utils::AsyncResult<>> UpdateProductsMetadata() = 0;
    virtual Platform::Task<Common::Utils::AsyncResult<>> PurchaseItem(
        std::shared_ptr<IPurchaseItem> purchaseItem) = 0;
    virtual Platform::Task<Common::Utils::AsyncResult<>> RestorePurchases() = 0;
    // Called by an OnPurchaseSucceeded subscriber, while the event runs, when it cannot grant
    // the goods: the order is then left open at the store and delivered again at the next
    // start. Outside the event it does nothing.
    virtual void DeclineDelivery(std::string reason) = 0;
};

}  // namespace ZazeZode::Modules::Purchasing

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/reactive/Subject.h"
#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/save/ISaveManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/net/INetworkReachability.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchasingAdapter.h"
#include "services/purchasing/IPurchasingItemsProvider.h"
#include "services/purchasing/IPurchasingManager.h"

namespace ZazeZode::Modules::Purchasing {

// The facade over the store adapters. Init collects the products of every items provider and
// initialises each adapter with them; the adapters that come up are kept, and the one at
// SelectedAdapter serves every later operation. PostInit completes the orders an earlier run
// left pending.
//
// A paid order is granted through OnPurchaseSucceeded; once the event has run (and no
// subscriber declined it) the states are saved and the adapter confirms the order, so a crash
// never loses paid goods and an order is never granted twice. An adapter that throws fails
// only the call that threw, logged. Nothing here fails start-up.
class PurchasingManager : public IPurchasingManager,
                          public Core::IManager,
                          public std::enable_shared_from_this<PurchasingManager> {
    BUNKER_TYPE("ZazeZode.Modules.Purchasing", PurchasingManager, "ZazeZode.Modules.Purchasing")

public:
    template <class T = void>
    using Result = Common::Utils::AsyncResult<T>;

    static constexpr std::int64_t ErrorCode = -1;

    // reachability: none means the network is reachable; saves: none means no save after a
    // grant.
    PurchasingManager(std::vector<std::shared_ptr<IPurchasingAdapter>> adapters,
                      std::vector<std::shared_ptr<IPurchasingItemsProvider>> itemsProviders,
                      std::shared_ptr<Platform::INetworkReachability> reachability = nullptr,
                      std::function<std::shared_ptr<Core::ISaveManager>()> saves = {});
    // Every registered adapter and items provider; the reachability and the save manager when
    // registered.
    explicit PurchasingManager(Platform::IObjectResolver& resolver);

    Platform::Task<Result<>> Init() override;
    Platform::Task<Result<>> PostInit() override;

    Platform::Observable<std::shared_ptr<IPurchaseItem>> OnPurchaseSucceeded() const override {
        return onPurchaseSucceeded_.AsObservable();
    }
    Platform::Observable<void> OnActiveSubscriptionsChanged() const override {
        return onActiveSubscriptionsChanged_.AsObservable();
    }
    const std::vector<std::string>& ActiveSubscriptions() const override {
        return activeSubscriptions_;
    }
    bool ActiveSubscriptionsChecked() const override { return activeSubscriptionsChecked_; }
    std::int32_t SelectedAdapter() const { return selectedAdapter_; }
    void SetReachability(std::shared_ptr<Platform::INetworkReachability> reachability) {
        reachability_ = std::move(reachability);
    }
    const std::vector<std::shared_ptr<IPurchasingAdapter>>& ActiveAdapters() const {
        return activeAdapters_;
    }

    Platform::Task<Result<>> UpdateProductsMetadata() override;
    Platform::Task<Result<>> PurchaseItem(std::shared_ptr<IPurchaseItem> purchaseItem) override;
    Platform::Task<Result<>> RestorePurchases() override;
    void DeclineDelivery(std::string reason) override;

    Platform::Task<Result<>> CheckForActiveSubscriptions();
    Platform::Task<Result<>> ProcessPendingPurchases();
    Result<std::vector<std::shared_ptr<IPurchaseItem>>> GetNonConsumedItems();

private:
    // The adapter at SelectedAdapter, or the failure that none is there.
    std::shared_ptr<IPurchasingAdapter> Selected(Result<>& failure) const;
    // Grants the completion's goods through OnPurchaseSucceeded, then has the adapter confirm
    // it; false when a subscriber declined it.
    Platform::Task<bool> Deliver(std::shared_ptr<IPurchasingAdapter> adapter,
                                 PurchaseCompletion completion);
    Platform::Task<> DeliverPending(std::shared_ptr<IPurchasingAdapter> adapter,
                                    PurchaseCompletion completion);

    std::vector<std::shared_ptr<IPurchasingAdapter>> adapters_;
    std::vector<std::shared_ptr<IPurchasingItemsProvider>> itemsProviders_;
    std::shared_ptr<Platform::INetworkReachability> reachability_;
    std::function<std::shared_ptr<Core::ISaveManager>()> saves_;
    std::vector<std::shared_ptr<IPurchasingAdapter>> activeAdapters_;
    std::int32_t selectedAdapter_ = 0;
    std::vector<std::string> activeSubscriptions_;
    bool activeSubscriptionsChecked_ = false;
    Platform::Subject<std::shared_ptr<IPurchaseItem>> onPurchaseSucceeded_;
    Common::Utils::Subject onActiveSubscriptionsChanged_;
    Platform::CompositeDisposable adapterSubscriptions_;
    // While OnPurchaseSucceeded runs: whether a subscriber declined, and why.
    bool delivering_ = false;
    std::optional<std::string> declined_;
};

}  // namespace ZazeZode::Modules::Purchasing

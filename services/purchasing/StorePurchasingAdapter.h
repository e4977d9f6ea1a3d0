#pragma once
// The store adapter over the store's billing service (Platform::IStoreService): it starts the
// service, connects its controller, defines one store product per purchase item, fetches the
// products and then the orders that already exist, runs each purchase as an open entry that
// the store's answers complete, and hands on the orders left pending by an earlier run. A
// store's own rules come from the specialisation: subscription details, its refusal of a
// purchase, its purchase answer, and the acceptance of an order (AcceptOrder, where a receipt
// check goes).
//
// An accepted paid order completes its open purchase at once; with no purchase of its product
// open it is published on OnOrderDelivered. Its order is confirmed at the store only in
// FinishPurchase, after the goods were granted, and its transaction id is remembered so an
// order delivered again is confirmed without a second grant.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/utils/AsyncResult.h"
#include "platform/async/CompletionSource.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/store/IStoreService.h"
#include "services/purchasing/GrantedTransactions.h"
#include "services/purchasing/IPurchasingAdapter.h"
#include "services/purchasing/PurchaseItem.h"
#include "services/purchasing/StorePurchaseItem.h"

namespace ZazeZode::Modules::Purchasing {

class StorePurchasingAdapter : public IPurchasingAdapter,
                               public std::enable_shared_from_this<StorePurchasingAdapter> {
public:
    static constexpr std::int64_t ErrorCode = -1;
    static constexpr const char* Environment = "production";

    StorePurchasingAdapter(std::shared_ptr<Platform::IStoreService> store,
                           std::shared_ptr<GrantedTransactions> granted);
    ~StorePurchasingAdapter() override;

    // Throws for an item that is not a PurchaseItem, and when the store's services or its
    // connection throw.
    Platform::Task<Result<>> Init(Items purchaseItems) override;
    Platform::Task<Result<>> UpdateProductsMetadata() override;
    Platform::Task<Result<std::shared_ptr<const PurchaseAnswer>>> PurchaseItem(
        std::shared_ptr<IPurchaseItem> purchaseItem) override;
    Platform::Task<Result<std::vector<PurchaseCompletion>>> ProcessPendingPurchases() override;
    Platform::Observable<PurchaseCompletion> OnOrderDelivered() const override {
        return onOrderDelivered_.AsObservable();
    }
    Platform::Task<Result<>> FinishPurchase(PurchaseCompletion completion) override;

    static Platform::StoreProductType ConvertType(ProductType type);
    static std::string ConvertType(StoreType type);

protected:
    using ProductPtr = std::shared_ptr<const Platform::StoreProduct>;

    // The log tag, in square brackets.
    virtual const std::string& Tag() const = 0;
    virtual void UpdateSubscriptionMetadata(Purchasing::PurchaseItem& item,
                                            const Platform::StoreProduct& product) = 0;
    virtual Result<> CheckCanInitiatePurchase(const Purchasing::PurchaseItem& item,
                                              const Platform::StoreProduct& product) = 0;
    virtual std::shared_ptr<const PurchaseAnswer> GetPurchaseAnswer(
        const Platform::StoreOrder& order, bool isSandbox) = 0;
    // Whether the store's answer for an order is to be trusted; success carries the sandbox
    // flag. Accepts every order, outside the test environment, unless overridden.
    virtual Platform::Task<Result<bool>> AcceptOrder(Platform::StoreOrderPtr order);

    // Every subscription product of the orders the store lists now (duplicates kept).
    std::vector<ProductPtr> GetActiveSubscriptions() const;

    const std::vector<std::shared_ptr<Purchasing::PurchaseItem>>& PurchaseItems() const {
        return purchaseItems_;
    }
    const std::vector<ProductPtr>& Products() const { return products_; }
    const std::vector<Platform::StoreOrderPtr>& InitConfirmedOrders() const {
        return initConfirmedOrders_;
    }
    const std::vector<Platform::StoreOrderPtr>& InitPendingOrders() const {
        return initPendingOrders_;
    }
    const std::shared_ptr<Platform::IStoreController>& StoreController() const {
        return storeController_;
    }
    // The first purchase item sold under the store product id; null when none is.
    std::shared_ptr<Purchasing::PurchaseItem> FindItem(const std::string& productId) const;

private:
    using Source = Platform::CompletionSource<Result<std::shared_ptr<const PurchaseAnswer>>>;

    Platform::Task<> InitStoreController(const Items& items);
    void OnProductsFetched(const std::vector<ProductPtr>& products);
    void OnProductFetchFailed(const Platform::StoreFailure& failure);
    void OnPurchasesFetched(const Platform::StoreOrderLists& orders);
    void OnPurchasesFetchFailed(const Platform::StoreFailure& failure);
    void OnStoreDisconnected(const Platform::StoreFailure& failure);
    Platform::Task<> OnPurchasePending(Platform::StoreOrderPtr order);
    void OnPurchaseDeferred(const Platform::StoreOrderPtr& order);
    void OnPurchaseConfirmed(const Platform::StoreOrderPtr& order);
    void OnPurchaseFailed(const Platform::PurchaseFailure& failure);
    // Completes and removes the open entries of the products, over a snapshot.
    void FailOpen(const std::set<std::string>& productIds, const std::string& message);
    // Confirms the order at the store; its failure is logged.
    void Confirm(const Platform::StoreOrderPtr& order);

    std::shared_ptr<Platform::IStoreService> store_;
    std::shared_ptr<GrantedTransactions> granted_;
    std::vector<std::shared_ptr<Purchasing::PurchaseItem>> purchaseItems_;
    std::vector<ProductPtr> products_;
    std::vector<Platform::StoreOrderPtr> initConfirmedOrders_;
    std::vector<Platform::StoreOrderPtr> initPendingOrders_;
    std::map<std::string, Source> purchasingSources_;
    std::shared_ptr<Platform::IStoreController> storeController_;
    Platform::CompletionSource<Result<>> initSource_;
    bool productsFetched_ = false;
    bool purchasesFetched_ = false;
    // Orders handed on for granting and not yet finished, by their answer; and their ids.
    std::map<const PurchaseAnswer*, Platform::StoreOrderPtr> delivered_;
    std::set<std::string, std::less<>> inDelivery_;
    Platform::Subject<PurchaseCompletion> onOrderDelivered_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace ZazeZode::Modules::Purchasing

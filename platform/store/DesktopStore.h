#pragma once
// The desktop stand-in for the phone store's billing service: a local test store that sells
// the products of its listing, asks its purchase dialog (or, without one, answers with its
// settings), and keeps the app's orders in its order book so that a paid order survives a
// restart until the app confirms it. Every answer arrives on the main loop at the next frame.
//
// A purchase that succeeds becomes a pending order (paid, waiting for the app's
// confirmation); one that waits for its payment becomes a deferred order, which clears into
// a pending one when the store next starts (or on ClearDeferredPayments); a declined or
// cancelled one fails. A confirmed consumable is used up; other confirmed orders stay listed,
// and their product cannot be bought again. Leaves out: subscription renewals and expiry,
// refunds, prices per country.

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/Subject.h"
#include "platform/store/DesktopOrderBook.h"
#include "platform/store/DesktopStoreSettings.h"
#include "platform/store/IPurchaseDialog.h"
#include "platform/store/IStoreController.h"
#include "platform/store/IStoreService.h"

namespace Platform {

class DesktopStore final : public IStoreService,
                           public IStoreController,
                           public std::enable_shared_from_this<DesktopStore> {
public:
    // Reads the order book at settings.OrdersPath. A null dialog answers with the settings.
    explicit DesktopStore(DesktopStoreSettings settings,
                          std::shared_ptr<IPurchaseDialog> dialog = nullptr);
    // The store of a program: the listing and answers of <contentDir>/settings (a text that
    // does not read is logged and an empty listing used), the orders in the data folder.
    static std::shared_ptr<DesktopStore> Open(const std::filesystem::path& contentDir,
                                              const std::filesystem::path& dataDir,
                                              std::shared_ptr<IPurchaseDialog> dialog = nullptr);

    const DesktopStoreSettings& Settings() const { return settings_; }
    void SetOutcome(PurchaseOutcome outcome) { settings_.Outcome = outcome; }
    void SetTestEnvironment(bool test) { settings_.TestEnvironment = test; }
    const DesktopOrderBook& OrderBook() const { return book_; }
    const std::string& Environment() const { return environment_; }

    // Clears every waiting payment: each deferred order becomes pending and is delivered on
    // PurchasePending at the next frame.
    void ClearDeferredPayments();
    // A confirmed order of the product that the store gives by itself (a gift, a
    // pre-registration reward); seen by the app at its next purchases fetch. False for a
    // product not in the listing or when the order cannot be kept.
    bool GrantOrder(const std::string& productId);
    // Delivers StoreDisconnected at the next frame.
    void Disconnect(std::string message);

    Task<> StartServices(std::string environment) override;
    std::shared_ptr<IStoreController> Controller() override { return shared_from_this(); }

    Task<> Connect() override;
    void FetchProducts(std::vector<ProductDefinition> definitions) override;
    void FetchPurchases() override;
    void Purchase(std::shared_ptr<const StoreProduct> product) override;
    void ConfirmOrder(const StoreOrderPtr& order) override;
    std::vector<StoreOrderPtr> Orders() const override;

    Observable<std::vector<std::shared_ptr<const StoreProduct>>> ProductsFetched() const override {
        return productsFetched_.AsObservable();
    }
    Observable<StoreFailure> ProductFetchFailed() const override {
        return productFetchFailed_.AsObservable();
    }
    Observable<StoreOrderLists> PurchasesFetched() const override {
        return purchasesFetched_.AsObservable();
    }
    Observable<StoreFailure> PurchasesFetchFailed() const override {
        return purchasesFetchFailed_.AsObservable();
    }
    Observable<StoreOrderPtr> PurchasePending() const override {
        return purchasePending_.AsObservable();
    }
    Observable<StoreOrderPtr> PurchaseDeferred() const override {
        return purchaseDeferred_.AsObservable();
    }
    Observable<StoreOrderPtr> PurchaseConfirmed() const override {
        return purchaseConfirmed_.AsObservable();
    }
    Observable<PurchaseFailure> PurchaseFailed() const override {
        return purchaseFailed_.AsObservable();
    }
    Observable<StoreFailure> StoreDisconnected() const override {
        return storeDisconnected_.AsObservable();
    }

private:
    Task<> RunPurchase(std::shared_ptr<const StoreProduct> product, const StoreListing* listing);
    void Fail(const std::shared_ptr<const StoreProduct>& product, std::string reason,
              std::string message);
    // The product as the app last fetched it, else as the listing gives it.
    std::shared_ptr<const StoreProduct> ProductOf(const std::string& productId) const;
    std::shared_ptr<const StoreProduct> MakeProduct(const StoreListing& listing,
                                                    const ProductDefinition& definition) const;
    StoreOrderPtr MakeOrder(const DesktopOrderRecord& record) const;
    bool Owns(const std::string& productId) const;
    // Runs the action at the next frame, while the store lives.
    void Later(std::function<void(DesktopStore&)> action);

    DesktopStoreSettings settings_;
    std::shared_ptr<IPurchaseDialog> dialog_;
    DesktopOrderBook book_;
    std::string environment_;
    bool connected_ = false;
    bool purchaseOpen_ = false;
    bool paymentsCleared_ = false;
    std::vector<std::shared_ptr<const StoreProduct>> fetched_;

    Subject<std::vector<std::shared_ptr<const StoreProduct>>> productsFetched_;
    Subject<StoreFailure> productFetchFailed_;
    Subject<StoreOrderLists> purchasesFetched_;
    Subject<StoreFailure> purchasesFetchFailed_;
    Subject<StoreOrderPtr> purchasePending_;
    Subject<StoreOrderPtr> purchaseDeferred_;
    Subject<StoreOrderPtr> purchaseConfirmed_;
    Subject<PurchaseFailure> purchaseFailed_;
    Subject<StoreFailure> storeDisconnected_;
};

}  // namespace Platform

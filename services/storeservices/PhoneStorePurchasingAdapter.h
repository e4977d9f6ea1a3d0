#pragma once

#include <memory>
#include <string>

#include "platform/types/TypeName.h"
#include "services/purchasing/StorePurchasingAdapter.h"
#include "services/storeservices/PhoneStorePurchasingAnalyticsAdapter.h"

namespace ZazeZode::Modules::StoreServices {

// The store adapter of the phone store: no restore, subscription details from the store's
// product details JSON, an active subscription cannot be bought again, the purchase answer
// from the order's receipt (whose purchase data also tells a test-environment purchase), and
// confirmed orders found at start offered as bought goods not yet granted.
class PhoneStorePurchasingAdapter : public Purchasing::StorePurchasingAdapter {
    BUNKER_TYPE("ZazeZode.Modules.StoreServices", PhoneStorePurchasingAdapter,
                "ZazeZode.Modules.StoreServices")

public:
    static constexpr const char* TagText = "[Phone Store Purchasing]";

    PhoneStorePurchasingAdapter(
        std::shared_ptr<Platform::IStoreService> store,
        std::shared_ptr<PhoneStorePurchasingAnalyticsAdapter> analyticsAdapter,
        std::shared_ptr<Purchasing::GrantedTransactions> granted = nullptr);

    Platform::Task<Result<>> RestorePurchases() override;
    Platform::Task<Result<std::vector<std::string>>> CheckForActiveSubscriptions() override;
    std::shared_ptr<Purchasing::IPurchasingAnalyticsAdapter> GetAnalyticsAdapter() override {
        return analyticsAdapter_;
    }
    Items GetNonConsumedItems() override;

protected:
    const std::string& Tag() const override;
    void UpdateSubscriptionMetadata(Purchasing::PurchaseItem& item,
                                    const Platform::StoreProduct& product) override;
    Result<> CheckCanInitiatePurchase(const Purchasing::PurchaseItem& item,
                                      const Platform::StoreProduct& product) override;
    std::shared_ptr<const Purchasing::PurchaseAnswer> GetPurchaseAnswer(
        const Platform::StoreOrder& order, bool isSandbox) override;
    // A receipt that cannot be read is refused; an empty one is accepted. The sandbox flag is
    // the purchase data's "testPurchase".
    Platform::Task<Result<bool>> AcceptOrder(Platform::StoreOrderPtr order) override;

private:
    std::shared_ptr<PhoneStorePurchasingAnalyticsAdapter> analyticsAdapter_;
};

}  // namespace ZazeZode::Modules::StoreServices

#pragma once

#include <memory>

#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchaseAnalytics.h"
#include "services/purchasing/IPurchasingAnalyticsAdapter.h"

namespace ZazeZode::Modules::StoreServices {

// Reports a phone-store purchase's revenue with its signed purchase data. Nothing is reported
// without analytics, for a test-environment purchase, or for another store's answer.
class PhoneStorePurchasingAnalyticsAdapter : public Purchasing::IPurchasingAnalyticsAdapter {
    BUNKER_TYPE("ZazeZode.Modules.StoreServices", PhoneStorePurchasingAnalyticsAdapter,
                "ZazeZode.Modules.StoreServices")

public:
    static constexpr const char* Source = "Phone Store";

    explicit PhoneStorePurchasingAnalyticsAdapter(
        std::shared_ptr<Purchasing::IPurchaseAnalytics> analytics)
        : analytics_(std::move(analytics)) {}

    void Purchase(const Purchasing::IPurchaseItem& shopItem,
                  const Purchasing::PurchaseAnswer& answer) override;

private:
    std::shared_ptr<Purchasing::IPurchaseAnalytics> analytics_;
};

}  // namespace ZazeZode::Modules::StoreServices

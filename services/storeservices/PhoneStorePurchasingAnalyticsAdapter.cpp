/*
 * Turns an accepted phone-store answer into one revenue event, taking the signature and signed
 * response from the answer and the product name and dollar price from the shop item.
 */
#include "services/storeservices/PhoneStorePurchasingAnalyticsAdapter.h"

#include "services/storeservices/PhoneStorePurchaseAnswer.h"

namespace ZazeZode::Modules::StoreServices {

void PhoneStorePurchasingAnalyticsAdapter::Purchase(const Purchasing::IPurchaseItem& shopItem,
                                                    const Purchasing::PurchaseAnswer& answer) {
    if (!analytics_ || answer.IsSandbox()) return;
    const auto* phoneAnswer = dynamic_cast<const PhoneStorePurchaseAnswer*>(&answer);
    if (!phoneAnswer) return;
    Platform::JsonValue data = Platform::JsonValue::object();
    data["source"] = Source;
    // Missing signature or response data is passed on as empty text, so the purchase still counts.
    analytics_->Purchase(phoneAnswer->Signature().value_or(""), std::nullopt, data,
                         phoneAnswer->ResponseData().value_or(""), shopItem.IapName(),
                         shopItem.DollarEquivalent());
}

}  // namespace ZazeZode::Modules::StoreServices

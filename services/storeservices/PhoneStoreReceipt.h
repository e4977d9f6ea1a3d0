#pragma once
// The phone store's JSON shapes: a product's details, an order's receipt and the receipt's
// payload. Unknown keys are ignored.

#include <cstdint>
#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Modules::StoreServices {

struct PhoneStorePriceMetadata {
    std::string SubscriptionPeriod;
    std::string FreeTrialPeriod;
    std::int32_t IntroductoryPriceCycles = 0;
    double IntroductoryPriceAmountMicros = 0;
    std::string PriceCurrencyCode;

    void VisitFields(Platform::JsonFields& fields) {
        fields("subscriptionPeriod", SubscriptionPeriod)("freeTrialPeriod", FreeTrialPeriod);
        fields("introductoryPriceCycles", IntroductoryPriceCycles);
        fields("introductoryPriceAmountMicros", IntroductoryPriceAmountMicros);
        fields("price_currency_code", PriceCurrencyCode);
    }
};

struct ProductReceipt {
    // A JSON text: the ProductPayload.
    std::string Payload;

    void VisitFields(Platform::JsonFields& fields) { fields("Payload", Payload); }
};

struct ProductPayload {
    // A JSON text: the purchase as the store signed it.
    std::string ResponseData;
    std::string Signature;

    void VisitFields(Platform::JsonFields& fields) {
        fields("json", ResponseData)("signature", Signature);
    }
};

}  // namespace ZazeZode::Modules::StoreServices

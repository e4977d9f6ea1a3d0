#pragma once
// The store's view of one product: what the app defined (id and kind), what the store lists
// for it (price, title, currency) and its store-specific details as the store sent them.

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {

// The kinds of product the store sells; the values are the store's own numbering.
enum class StoreProductType : std::int32_t {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

const char* ToString(StoreProductType type);

struct ProductDefinition {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    std::string StoreSpecificId;
    bool Enabled = true;
    std::string PayoutData;
    std::string PayoutType;
};

struct StoreProductMetadata {
    std::string LocalizedPriceString;
    std::string LocalizedTitle;
    std::string LocalizedDescription;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
};

struct StoreProduct {
    std::optional<ProductDefinition> Definition;
    std::optional<StoreProductMetadata> Metadata;
    bool AvailableToPurchase = false;
    // The product's details as a JSON text in the store's own form; none when not sent.
    std::optional<std::string> DetailsJson;

    const std::string& Id() const;
};

}  // namespace Platform

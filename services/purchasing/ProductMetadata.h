#pragma once

#include <string>

namespace ZazeZode::Modules::Purchasing {

// What the store reports of a product's price and title. Absent texts are empty.
struct ProductMetadata {
    std::string IsoCurrencyCode;
    std::string LocalizedPriceString;
    std::string LocalizedTitle;

    bool operator==(const ProductMetadata&) const = default;
    // "ProductMetadata { IsoCurrencyCode = USD, LocalizedPriceString = $4.99, ... }"
    std::string ToString() const;
};

}  // namespace ZazeZode::Modules::Purchasing

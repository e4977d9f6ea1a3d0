#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// The store's proof of a purchase, as the analytics SDK takes it.
struct RevenueReceipt {
    std::string Signature;
    std::string Data;
    std::string TransactionId;
};

// One purchase's revenue as the analytics SDK takes it.
struct Revenue {
    // Millionths of the currency unit.
    std::int64_t PriceMicros = 0;
    std::string Currency;
    int Quantity = 1;
    std::string ProductId;
    std::string Payload;
    RevenueReceipt Receipt;
};

}  // namespace Platform

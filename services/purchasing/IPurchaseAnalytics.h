#pragma once

#include <optional>
#include <string>

#include "platform/json/JsonValue.h"

namespace ZazeZode::Modules::Purchasing {

// The analytics side of a completed purchase: the revenue of one store order. The analytics
// module serves it; without one nothing is reported.
class IPurchaseAnalytics {
public:
    virtual ~IPurchaseAnalytics() = default;

    // price in US dollars.
    virtual void Purchase(const std::string& signature,
                          const std::optional<std::string>& transactionId,
                          const Platform::JsonValue& data, const std::string& payload,
                          const std::string& productId, double price) = 0;
};

}  // namespace ZazeZode::Modules::Purchasing

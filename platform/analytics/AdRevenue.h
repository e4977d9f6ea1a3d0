#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/AdType.h"

namespace Platform {

// One ad impression's revenue as the analytics SDK takes it.
struct AdRevenue {
    double Amount = 0.0;
    std::string Currency;
    AdType Type = AdType::Other;
    std::string AdNetwork;
    std::string PlacementId;
    std::string PlacementName;
    std::string AdUnitId;
    std::string AdUnitName;
    std::string Precision;
    // Free text pairs, in order.
    std::vector<std::pair<std::string, std::string>> Payload;
};

}  // namespace Platform

#pragma once

#include <cstdint>
#include <string>

#include "services/purchasing/UnitType.h"

namespace ZazeZode::Modules::Purchasing {

// What the store reports of a subscription: its period, a free trial and an introductory
// price (periods as ISO 8601 texts, "P1W").
struct SubscriptionMetadata {
    std::string SubscriptionPeriod;
    std::string TrialSubPeriod;
    std::int32_t IntroductoryPriceNumberOfPeriods = 0;
    double IntroductoryPrice = 0;
    std::string IntroductoryPriceLocale;
    std::int32_t NumberOfUnits = 0;
    Purchasing::UnitType UnitType = Purchasing::UnitType::D;

    bool operator==(const SubscriptionMetadata&) const = default;
    std::string ToString() const;
};

}  // namespace ZazeZode::Modules::Purchasing

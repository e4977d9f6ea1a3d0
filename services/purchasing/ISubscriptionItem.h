/*
 * A read-only view of a product's subscription, trial and introductory terms. Texts come back as
 * references, so a caller that outlives the item must copy them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "services/purchasing/UnitType.h"

namespace ZazeZode::Modules::Purchasing {

// The subscription details of a product, as the store reports them.
class ISubscriptionItem {
public:
    virtual ~ISubscriptionItem() = default;

    virtual const std::string& SubscriptionPeriod() const = 0;
    virtual const std::string& TrialSubPeriod() const = 0;
    virtual std::int32_t IntroductoryPriceNumberOfPeriods() const = 0;
    virtual double IntroductoryPrice() const = 0;
    virtual const std::string& IntroductoryPriceLocale() const = 0;
    virtual std::int32_t NumberOfUnits() const = 0;
    // The namespace is needed because the method's own name hides the type inside this class.
    virtual Purchasing::UnitType UnitType() const = 0;
};

}  // namespace ZazeZode::Modules::Purchasing

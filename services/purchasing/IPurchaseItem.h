#pragma once

#include <string>

#include "services/purchasing/ProductType.h"

namespace ZazeZode::Modules::Purchasing {

// A product sold for real money: its identity in the game's data and at the store, and the
// price texts the store reports.
class IPurchaseItem {
public:
    virtual ~IPurchaseItem() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual ProductType Type() const = 0;
    virtual const std::string& IapName() const = 0;
    virtual double DollarEquivalent() const = 0;
    virtual const std::string& LocalizedCurrency() const = 0;
    virtual const std::string& LocalizedPrice() const = 0;
    virtual const std::string& LocalizedTitle() const = 0;
};

}  // namespace ZazeZode::Modules::Purchasing

#pragma once

#include <memory>

#include "services/purchasing/IPurchaseItem.h"
#include "services/purchasing/PurchaseAnswer.h"

namespace ZazeZode::Modules::Purchasing {

// Reports a completed purchase to analytics in the form its store needs.
class IPurchasingAnalyticsAdapter {
public:
    virtual ~IPurchasingAnalyticsAdapter() = default;

    virtual void Purchase(const IPurchaseItem& shopItem, const PurchaseAnswer& answer) = 0;
};

}  // namespace ZazeZode::Modules::Purchasing

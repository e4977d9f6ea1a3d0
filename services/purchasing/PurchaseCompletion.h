#pragma once

#include <memory>

#include "services/purchasing/IPurchaseItem.h"
#include "services/purchasing/PurchaseAnswer.h"

namespace ZazeZode::Modules::Purchasing {

// A paid order whose goods are to be granted: the product and the store's answer.
struct PurchaseCompletion {
    std::shared_ptr<IPurchaseItem> Item;
    std::shared_ptr<const PurchaseAnswer> Answer;
};

}  // namespace ZazeZode::Modules::Purchasing

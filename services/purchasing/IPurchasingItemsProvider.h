#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "services/purchasing/IPurchaseItem.h"

namespace ZazeZode::Modules::Purchasing {

// A source of the products the purchasing module sells; none adds nothing.
class IPurchasingItemsProvider {
public:
    virtual ~IPurchasingItemsProvider() = default;

    virtual std::optional<std::vector<std::shared_ptr<IPurchaseItem>>> GetPurchaseItems() const = 0;
};

}  // namespace ZazeZode::Modules::Purchasing

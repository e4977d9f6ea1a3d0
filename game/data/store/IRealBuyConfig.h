#pragma once

#include <memory>
#include <vector>

#include "services/purchasing/PurchaseItem.h"

namespace ZazeZode::Game {

// A config that supplies real-money products to the purchasing module.
class IRealBuyConfig {
public:
    virtual ~IRealBuyConfig() = default;

    virtual std::vector<std::shared_ptr<Modules::Purchasing::PurchaseItem>> ShopItems() const = 0;
};

}  // namespace ZazeZode::Game

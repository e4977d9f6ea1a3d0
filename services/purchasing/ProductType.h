#pragma once

#include <cstdint>

namespace ZazeZode::Modules::Purchasing {

// The kind of a real-money product, as the store's billing library numbers it.
enum class ProductType : std::int32_t {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

}  // namespace ZazeZode::Modules::Purchasing

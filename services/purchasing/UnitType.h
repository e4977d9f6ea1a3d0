#pragma once

#include <cstdint>

namespace ZazeZode::Modules::Purchasing {

// The unit of a subscription period.
enum class UnitType : std::int32_t {
    None = -1,
    D = 0,
    W = 1,
    M = 2,
    Y = 3,
};

}  // namespace ZazeZode::Modules::Purchasing

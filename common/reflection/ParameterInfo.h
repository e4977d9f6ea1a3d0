#pragma once

#include <typeindex>

namespace ZazeZode::Common {

// One parameter of a registered method: its type, and whether it accepts null (pointers).
struct ParameterInfo {
    std::type_index type;
    bool acceptsNull = false;
};

}  // namespace ZazeZode::Common

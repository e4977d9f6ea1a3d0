#pragma once

#include <cstdint>

#include "platform/types/TypeName.h"
#include "tutorial/screens/ValueClass.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A 32-bit signed integer for a tutorial action.
class IntClass final : public ValueClass<std::int32_t> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", IntClass, "ZazeZode.Modules.Tutorial")

public:
    IntClass() = default;
    explicit IntClass(std::int32_t value) : ValueClass(value) {}
};

}  // namespace ZazeZode::Modules::Tutorial::Screens

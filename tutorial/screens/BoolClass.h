/*
 * Hands a bool to its ValueClass base; the explicit constructor keeps a bare bool from turning
 * into an argument object unnoticed.
 */
#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/screens/ValueClass.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A flag for a tutorial action.
class BoolClass final : public ValueClass<bool> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", BoolClass, "ZazeZode.Modules.Tutorial")

public:
    BoolClass() = default;
    explicit BoolClass(bool value) : ValueClass(value) {}
};

}  // namespace ZazeZode::Modules::Tutorial::Screens

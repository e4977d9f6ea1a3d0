/*
 * Passes a float on to its ValueClass base; because the constructor is explicit, no bare number
 * becomes a FloatClass by implicit conversion.
 */
#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/screens/ValueClass.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A float for a tutorial action.
class FloatClass final : public ValueClass<float> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", FloatClass, "ZazeZode.Modules.Tutorial")

public:
    FloatClass() = default;
    explicit FloatClass(float value) : ValueClass(value) {}
};

}  // namespace ZazeZode::Modules::Tutorial::Screens

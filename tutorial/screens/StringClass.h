/*
 * Takes its text by value and moves it on to the ValueClass base, so a caller's own string stays
 * untouched unless the caller moves it in.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/types/TypeName.h"
#include "tutorial/screens/ValueClass.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A text for a tutorial action.
class StringClass final : public ValueClass<std::string> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", StringClass, "ZazeZode.Modules.Tutorial")

public:
    StringClass() = default;
    explicit StringClass(std::string value) : ValueClass(std::move(value)) {}
};

}  // namespace ZazeZode::Modules::Tutorial::Screens

#pragma once

#include "platform/json/JsonEnum.h"

namespace ZazeZode::UI {

// How a gradient layer turns a point into its parameter along the layer.
enum class GradientType { Linear = 0, Radial = 1, Angular = 2, Diamond = 3 };

}  // namespace ZazeZode::UI

template <>
struct Platform::JsonEnumNames<ZazeZode::UI::GradientType> {
    using Type = ZazeZode::UI::GradientType;
    static constexpr JsonEnumName<Type> Values[] = {{Type::Linear, "Linear"},
                                                    {Type::Radial, "Radial"},
                                                    {Type::Angular, "Angular"},
                                                    {Type::Diamond, "Diamond"}};
};

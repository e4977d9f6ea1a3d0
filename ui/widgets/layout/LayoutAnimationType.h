#pragma once

#include "platform/json/JsonEnum.h"

namespace Utility::SmoothLayout {

// How a smooth group's child reaches its place: sliding there, or snapping there and growing
// from nothing.
enum class LayoutAnimationType { Move = 0, Scale = 1 };

}  // namespace Utility::SmoothLayout

template <>
struct Platform::JsonEnumNames<Utility::SmoothLayout::LayoutAnimationType> {
    using Type = Utility::SmoothLayout::LayoutAnimationType;
    static constexpr JsonEnumName<Type> Values[] = {{Type::Move, "Move"}, {Type::Scale, "Scale"}};
};

#pragma once
// The backend-neutral drawing commands a DrawList holds. Each back end replays them in order.
// Only clearing exists so far; sprites, text and masks join the variant as they are built.

#include <variant>

#include "platform/render/Color.h"

namespace Platform {

// Fills the whole frame, ignoring blending.
struct ClearCommand {
    Color color;
};

using DrawCommand = std::variant<ClearCommand>;

}  // namespace Platform

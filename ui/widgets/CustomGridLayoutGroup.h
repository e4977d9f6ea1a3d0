#pragma once

#include "platform/engine/layout/GridLayoutGroup.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// The platform's grid, except that an incomplete last line is aligned by the child
// alignment as a line of its own: with a centred alignment a last row of two stands centred
// under rows of three.
class CustomGridLayoutGroup final : public Platform::GridLayoutGroup {
    BUNKER_TYPE("ZazeZode.UI", CustomGridLayoutGroup, "ZazeZode.UI")

public:
    void SetLayoutVertical() override;
};

}  // namespace ZazeZode::UI

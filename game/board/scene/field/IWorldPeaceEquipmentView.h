#pragma once

#include "platform/async/Task.h"

namespace Tarnwell::Game::Board {

// A bunker-equipment slot's piece shown on the board; the field starts each one as it is set
// up. Its class lives with the equipment screens, above the board.
class IWorldPeaceEquipmentView {
public:
    virtual ~IWorldPeaceEquipmentView() = default;
    virtual Platform::Task<> Init() = 0;
};

}  // namespace Tarnwell::Game::Board

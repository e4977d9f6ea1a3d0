#pragma once
// What the battle manager asks of the battle scene's controller, which stands above the model
// with the battle world and its views.

#include <vector>

#include "game/battle/model/UnitInfo.h"
#include "platform/async/Task.h"

namespace Tarnwell::Game::Managers::Battle {

class IBattleController {
public:
    virtual ~IBattleController() = default;
    // A new world with these fighters, in list order; ends once every view has loaded.
    virtual Platform::Task<> StartBattle(std::vector<UnitInfo> units) = 0;
    virtual bool IsRunning() const = 0;
};

}  // namespace Tarnwell::Game::Managers::Battle

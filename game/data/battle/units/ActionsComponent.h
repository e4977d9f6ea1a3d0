#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "game/data/battle/units/ActionInfo.h"
#include "game/data/battle/units/IUnitComponent.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The attacks a unit can make.
class ActionsComponent : public ZazeZode::Core::BaseComponent, public IUnitComponent {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", ActionsComponent, "Tarnwell.Runtime")

public:
    std::vector<ActionInfo> Actions;

    std::string Title() const override { return "Действия"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Actions", Actions); }
};

}  // namespace Tarnwell::Game::Data::Battle

#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseEntityConfig.h"
#include "game/data/battle/units/IUnitComponent.h"
#include "game/data/battle/units/UnitData.h"
#include "game/data/battle/units/UnitTitleData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Every unit that can stand on the battlefield, found by its row id. The hero's row gives its
// look and attacks (its stats come from its equipment); an enemy's row also gives the stats it
// is generated with.
class UnitsConfig
    : public ZazeZode::Core::BaseEntityConfig<UnitTitleData, UnitData, IUnitComponent> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", UnitsConfig, "Tarnwell.Runtime")

public:
    UnitsConfig() : BaseEntityConfig("UnitsConfig") {}

    // The row of the hero.
    std::string HeroId;
    // Seconds between a unit being handed the turn and the start of its turn.
    float delayBeforeActions = 0.5f;

    std::string ConfigGroup() const override { return "Battle/Units"; }

    // Indexes the rows, then drops (with an error) every attack that would hold a battle's
    // turn for ever: one with no hit and no projectile, or one that fires a projectile with
    // no animation started since its last shot. Empty parts are dropped too.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    // The title rows under the editor's name for them.
    const std::vector<UnitTitleData>& ViewDataList() const { return DataList(); }
    std::vector<UnitTitleData>& ViewDataList() { return DataList(); }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("HeroId", HeroId);
        fields("delayBeforeActions", delayBeforeActions);
    }
};

}  // namespace Tarnwell::Game::Data::Battle

#pragma once

#include <memory>

#include "game/battle/screens/LevelItemStateController.h"
#include "platform/engine/ComponentRef.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::Data::Battle {
class BattleLevelsConfig;
class UnitsConfig;
}  // namespace Tarnwell::Game::Data::Battle

namespace Tarnwell::Game::Battle {

// The look of a level still locked: the head of the enemy waiting there, shown once the
// picture has loaded.
class UncompleteLevelStateController final : public LevelItemStateController {
    BUNKER_TYPE("Tarnwell.Game.Battle", UncompleteLevelStateController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> enemyIcon;

    UncompleteLevelStateController() { levelState = LevelState::Uncomplete; }

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(std::int32_t level) override;

private:
    std::shared_ptr<const Data::Battle::BattleLevelsConfig> battleLevelsConfig_;
    std::shared_ptr<const Data::Battle::UnitsConfig> unitsConfig_;
};

}  // namespace Tarnwell::Game::Battle

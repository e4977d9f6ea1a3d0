#pragma once

#include <memory>

#include "game/board/scene/drops/BaseDropItemCreator.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"

namespace Tarnwell::Game::UI::Equipments {

// Three hero-score icons flying from the hero to the level widget after the hero gained
// experience. It grants nothing: the experience was added already.
class HeroScoreDropItemCreator final : public Board::BaseDropItemCreator {
public:
    static constexpr int spawnCount = 3;
    static constexpr float timeSpawn = 1.0f;

    using BaseDropItemCreator::BaseDropItemCreator;

    void Inject(Platform::IObjectResolver& resolver) override;
    bool IsAvailable() const override { return true; }
    // To the first level widget of the loaded scenes, or to (0, 0, 0) without one.
    Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>> CreateDropItems()
        override;

private:
    std::shared_ptr<const Data::Equipments::EquipmentsViewConfig> equipmentsViewConfig_;
};

}  // namespace Tarnwell::Game::UI::Equipments

#pragma once

#include "game/board/scene/drops/BaseDropItemCreator.h"
#include "game/data/keys/EnergyKey.h"
#include "platform/engine/ComponentRef.h"

namespace Tarnwell::Game::UI {

namespace Main {
class EnergyController;
}

// A granted energy flying to its counter in the energy panel: one icon per unit up to 10
// (3 for no amount), over 0.5 s; the counter pulses as each arrives.
class EnergyDropItemCreator final : public Board::BaseDropItemCreator {
public:
    static constexpr int maxSpawnCount = 10;
    static constexpr float timeSpawn = 0.5f;

    EnergyDropItemCreator(ZazeZode::Game::EnergyKey energyKey, int energyAmount = 0,
                          Platform::Vector3 spawnPosition = {}, bool spawnInWorld = false)
        : BaseDropItemCreator(spawnPosition, spawnInWorld),
          energyKey_(std::move(energyKey)),
          energyAmount_(energyAmount) {}

    static int SpawnCount(int amount);

    bool IsAvailable() const override { return !energyKey_.ToString().empty(); }
    Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>> CreateDropItems()
        override;
    Platform::Task<> PostRelease() override;

private:
    ZazeZode::Game::EnergyKey energyKey_;
    int energyAmount_ = 0;
    Platform::ComponentRef<Main::EnergyController> target_;
};

}  // namespace Tarnwell::Game::UI

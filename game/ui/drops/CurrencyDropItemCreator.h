#pragma once

#include <memory>
#include <vector>

#include "game/board/scene/drops/BaseDropItemCreator.h"
#include "game/data/rewards/Currency.h"
#include "platform/engine/ComponentRef.h"

namespace Tarnwell::Game::Board {
class DropItemsCreator;
}

namespace Tarnwell::Game::UI {

class CurrencyItem;

// A granted currency flying to its counter on the main screen: 2 to 12 icons by the amount,
// over 1 s; the counter pulses as each arrives. Without its counter the icons go to another
// counter, which does not pulse.
class CurrencyDropItemCreator final : public Board::BaseDropItemCreator {
public:
    static constexpr int minSpawnCount = 2;
    static constexpr int maxSpawnCount = 12;
    static constexpr float timeSpawn = 1.0f;

    CurrencyDropItemCreator(std::shared_ptr<const ZazeZode::Game::Currency> currency,
                            Platform::Vector3 spawnPosition = {}, bool spawnInWorld = false)
        : BaseDropItemCreator(spawnPosition, spawnInWorld), currency_(std::move(currency)) {}

    static int SpawnCount(double amount);
    // Flies every currency among the rewards from a point of the canvas, not awaited; other
    // kinds fly nothing. Gives how many flights started.
    static int FlyCurrencies(
        Board::DropItemsCreator& dropItemsCreator,
        const std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>>& rewards,
        Platform::Vector3 from);

    bool IsAvailable() const override;
    Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>> CreateDropItems()
        override;
    Platform::Task<> PostRelease() override;

private:
    std::shared_ptr<const ZazeZode::Game::Currency> currency_;
    Platform::ComponentRef<CurrencyItem> target_;
};

}  // namespace Tarnwell::Game::UI

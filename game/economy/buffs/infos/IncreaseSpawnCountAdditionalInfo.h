/*
 * Carries one enemy key from the asker to IncreaseSpawnCountBuffCalculator.
 * SpawnBuffAdditionalInfo holds the same kind of key but does not fit there: the calculator's cast
 * fails and the limit stays as given.
 */
#pragma once

#include <utility>

#include "game/data/keys/EnemyKey.h"
#include "game/economy/buffs/BuffAdditionalInfoOf.h"

namespace Tarnwell::Game::Economy {

// The board enemy whose count limit is asked.
class IncreaseSpawnCountAdditionalInfo final
    : public BuffAdditionalInfoOf<IncreaseSpawnCountAdditionalInfo, ZazeZode::Game::EnemyKey> {
    BUNKER_TYPE("Tarnwell.Game.Economy", IncreaseSpawnCountAdditionalInfo, "Tarnwell.Game")

public:
    static constexpr const char* MemberName = "EnemyKey";

    explicit IncreaseSpawnCountAdditionalInfo(ZazeZode::Game::EnemyKey key)
        : BuffAdditionalInfoOf(std::move(key)) {}

    // Compared with the single EnemyKey of each buff.
    const ZazeZode::Game::EnemyKey& EnemyKey() const { return Key(); }
};

}  // namespace Tarnwell::Game::Economy

/*
 * Carries one enemy key from the asker to SpawnBuffCalculator, whose cast accepts this class and
 * not the count-limit record.
 */
#pragma once

#include <utility>

#include "game/data/keys/EnemyKey.h"
#include "game/economy/buffs/BuffAdditionalInfoOf.h"

namespace Tarnwell::Game::Economy {

// The board enemy whose summoning is asked.
class SpawnBuffAdditionalInfo final
    : public BuffAdditionalInfoOf<SpawnBuffAdditionalInfo, ZazeZode::Game::EnemyKey> {
    BUNKER_TYPE("Tarnwell.Game.Economy", SpawnBuffAdditionalInfo, "Tarnwell.Game")

public:
    static constexpr const char* MemberName = "EnemyKey";

    explicit SpawnBuffAdditionalInfo(ZazeZode::Game::EnemyKey key)
        : BuffAdditionalInfoOf(std::move(key)) {}

    // Looked up in the EnemyKeys list of each buff, so one buff can answer for several enemies.
    const ZazeZode::Game::EnemyKey& EnemyKey() const { return Key(); }
};

}  // namespace Tarnwell::Game::Economy

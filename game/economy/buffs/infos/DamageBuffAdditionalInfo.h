/*
 * Carries one item kind from the asker to DamageBuffCalculator, which recognises the record by its
 * type.
 */
#pragma once

#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "game/economy/buffs/BuffAdditionalInfoOf.h"

namespace Tarnwell::Game::Economy {

// The item kind whose damage to board enemies is asked.
class DamageBuffAdditionalInfo final
    : public BuffAdditionalInfoOf<DamageBuffAdditionalInfo, ZazeZode::Game::MergeItemKey> {
    BUNKER_TYPE("Tarnwell.Game.Economy", DamageBuffAdditionalInfo, "Tarnwell.Game")

public:
    static constexpr const char* MemberName = "ItemId";

    explicit DamageBuffAdditionalInfo(ZazeZode::Game::MergeItemKey key)
        : BuffAdditionalInfoOf(std::move(key)) {}

    // Compared with a buff's ItemId there; buffs marked IsAny apply whatever this key is, and even
    // without a record.
    const ZazeZode::Game::MergeItemKey& ItemId() const { return Key(); }
};

}  // namespace Tarnwell::Game::Economy

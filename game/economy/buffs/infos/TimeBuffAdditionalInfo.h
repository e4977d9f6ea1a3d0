/*
 * Carries the generator's kind to TimeBuffCalculator, which names this class as its record type.
 */
#pragma once

#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "game/economy/buffs/BuffAdditionalInfoOf.h"

namespace Tarnwell::Game::Economy {

// The kind of the timed generator whose charge period is asked.
class TimeBuffAdditionalInfo final
    : public BuffAdditionalInfoOf<TimeBuffAdditionalInfo, ZazeZode::Game::MergeItemKey> {
    BUNKER_TYPE("Tarnwell.Game.Economy", TimeBuffAdditionalInfo, "Tarnwell.Game")

public:
    static constexpr const char* MemberName = "MergeItemKey";

    explicit TimeBuffAdditionalInfo(ZazeZode::Game::MergeItemKey key)
        : BuffAdditionalInfoOf(std::move(key)) {}

    // Inside the class the plain name MergeItemKey means this method, so the key type is written
    // with its namespace.
    const ZazeZode::Game::MergeItemKey& MergeItemKey() const { return Key(); }
};

}  // namespace Tarnwell::Game::Economy

/*
 * Carries the fed item's kind to FeedEnergyBuffCalculator, which names this class as its record
 * type.
 */
#pragma once

#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "game/economy/buffs/BuffAdditionalInfoOf.h"

namespace Tarnwell::Game::Economy {

// The kind of the fed item whose energy is asked.
class FeedEnergyBuffAdditionalInfo final
    : public BuffAdditionalInfoOf<FeedEnergyBuffAdditionalInfo, ZazeZode::Game::MergeItemKey> {
    BUNKER_TYPE("Tarnwell.Game.Economy", FeedEnergyBuffAdditionalInfo, "Tarnwell.Game")

public:
    static constexpr const char* MemberName = "ItemKey";

    // The key is taken by value and moved on, so a caller that passes a temporary pays for no
    // extra copy.
    explicit FeedEnergyBuffAdditionalInfo(ZazeZode::Game::MergeItemKey key)
        : BuffAdditionalInfoOf(std::move(key)) {}

    const ZazeZode::Game::MergeItemKey& ItemKey() const { return Key(); }
};

}  // namespace Tarnwell::Game::Economy

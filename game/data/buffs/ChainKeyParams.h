#pragma once

#include <utility>

#include "game/data/buffs/KeyLocalizeParam.h"
#include "game/data/keys/ItemsChainKey.h"

namespace ZazeZode::Game {

// Names the item chain a buff's text speaks of.
class ChainKeyParams : public KeyLocalizeParam<ChainKeyParams, ItemsChainKey> {
    BUNKER_TYPE("ZazeZode.Game", ChainKeyParams, "ZazeZode.Game")

public:
    static constexpr const char* PropertyName = "ChainKey";

    explicit ChainKeyParams(ItemsChainKey key) : KeyLocalizeParam(std::move(key)) {}

    const ItemsChainKey& ChainKey() const { return Deconstruct(); }
};

}  // namespace ZazeZode::Game

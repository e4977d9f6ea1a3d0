#pragma once

#include <utility>

#include "game/data/buffs/KeyLocalizeParam.h"
#include "game/data/keys/MergeItemKey.h"

namespace ZazeZode::Game {

// Names the board item kind a buff's text speaks of.
class ItemKeyParam : public KeyLocalizeParam<ItemKeyParam, MergeItemKey> {
    BUNKER_TYPE("ZazeZode.Game", ItemKeyParam, "ZazeZode.Game")

public:
    static constexpr const char* PropertyName = "ItemKey";

    explicit ItemKeyParam(MergeItemKey key) : KeyLocalizeParam(std::move(key)) {}

    const MergeItemKey& ItemKey() const { return Deconstruct(); }
};

}  // namespace ZazeZode::Game

#pragma once

#include "game/data/feats/ItemFeatData.h"

namespace ZazeZode::Game {

// Send items into battle.
class SendFightItemData : public ItemFeatData {
    BUNKER_TYPE("ZazeZode.Game", SendFightItemData, "ZazeZode.Game")

public:
    FeatType Type() const override { return FeatType::SendFightItem; }
    std::string LocalizeKey() const override { return "Quests/SEND_FIGHT_ITEM"; }
};

}  // namespace ZazeZode::Game

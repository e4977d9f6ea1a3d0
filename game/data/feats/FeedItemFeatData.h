#pragma once

#include "game/data/feats/ItemFeatData.h"

namespace ZazeZode::Game {

// Feed items to the bunker.
class FeedItemFeatData : public ItemFeatData {
    BUNKER_TYPE("ZazeZode.Game", FeedItemFeatData, "ZazeZode.Game")

public:
    FeatType Type() const override { return FeatType::FeedItem; }
    std::string LocalizeKey() const override { return "Quests/FEED_ITEM"; }
};

}  // namespace ZazeZode::Game

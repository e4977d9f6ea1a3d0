#pragma once

#include <memory>
#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "game/data/merge/infos/BaseItemInfo.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// What the item is on the board; the info's class picks the item creator.
class ItemInfoComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", ItemInfoComponent, "ZazeZode.Game")

public:
    std::shared_ptr<BaseItemInfo> ItemInfo;

    std::string Title() const override { return "Item info"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("ItemInfo", ItemInfo); }
};

}  // namespace ZazeZode::Game

#pragma once

#include "game/economy/drops/UIDropItemMoveScaleFadeData.h"
#include "game/economy/drops/UIDropItemMoveScaleFadeOf.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::DropItems {

// A flying view without an icon of its own (its look comes from its template).
class UIDropItemMoveScaleFade final
    : public UIDropItemMoveScaleFadeOf<UIDropItemMoveScaleFadeData> {
    BUNKER_TYPE("ZazeZode.Modules.DropItems", UIDropItemMoveScaleFade, "ZazeZode.Modules.DropItems")
};

}  // namespace ZazeZode::Modules::DropItems

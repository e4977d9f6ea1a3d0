#pragma once

#include "core/configs/BaseTitleData.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "game/data/merge/MergeItemData.h"

namespace ZazeZode::Game {

// The list entry of one board item kind.
class MergeItemTitleData : public Core::BaseTitleData<MergeItemData, IMergeItemComponent> {};

}  // namespace ZazeZode::Game

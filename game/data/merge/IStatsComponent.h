#pragma once

#include "game/data/merge/IMergeItemComponent.h"
#include "game/data/merge/StatsType.h"

namespace ZazeZode::Game {

// A component shown as a stat of its item; the stat kind is fixed per class.
class IStatsComponent : public IMergeItemComponent {
public:
    virtual StatsType StatType() const = 0;
};

}  // namespace ZazeZode::Game

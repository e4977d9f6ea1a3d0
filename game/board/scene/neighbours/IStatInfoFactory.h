#pragma once
// What the board asks of the item stats factory of the main screen: the stat a component
// of a kind shows (its kind and its value after buffs).

#include <string_view>

#include "game/data/merge/IStatsComponent.h"
#include "game/data/merge/StatsType.h"

namespace Tarnwell::Game::Board {

struct BoardStatInfo {
    ZazeZode::Game::StatsType StatType = ZazeZode::Game::StatsType::None;
    int Value = 0;
};

class IStatInfoFactory {
public:
    virtual ~IStatInfoFactory() = default;
    virtual BoardStatInfo CreateSpecificStat(std::string_view dataId,
                                             const ZazeZode::Game::IStatsComponent& component) = 0;
};

}  // namespace Tarnwell::Game::Board

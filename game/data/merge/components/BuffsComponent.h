#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "game/data/buffs/BaseBuffData.h"
#include "game/data/merge/IBuffComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Buffs in force while an item of the kind stands on the board.
class BuffsComponent : public Core::BaseComponent, public IBuffComponent {
    BUNKER_TYPE("ZazeZode.Game", BuffsComponent, "ZazeZode.Game")

public:
    std::vector<std::shared_ptr<BaseBuffData>> Buffs;

    std::string Title() const override { return "BuffsComponent"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Buffs", Buffs); }
};

}  // namespace ZazeZode::Game

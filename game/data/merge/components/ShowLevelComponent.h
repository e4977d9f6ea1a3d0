#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Marker: the item shows its grade badge, and counts as a grade of its chain.
class ShowLevelComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", ShowLevelComponent, "ZazeZode.Game")

public:
    std::string Title() const override { return "Show level"; }
};

}  // namespace ZazeZode::Game

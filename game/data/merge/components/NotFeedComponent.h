#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Marker: the bunker refuses the item.
class NotFeedComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", NotFeedComponent, "ZazeZode.Game")

public:
    std::string Title() const override { return "Not feed"; }
};

}  // namespace ZazeZode::Game

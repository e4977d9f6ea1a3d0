#pragma once
// What the bunker asks of its feed label (a main-screen widget): show a stat, hide.

#include "game/board/scene/neighbours/IStatInfoFactory.h"

namespace Tarnwell::Game::Board {

class IFeedLabel {
public:
    virtual ~IFeedLabel() = default;
    virtual void ShowFeed(const BoardStatInfo& stat) = 0;
    virtual void HideFeed() = 0;
};

}  // namespace Tarnwell::Game::Board

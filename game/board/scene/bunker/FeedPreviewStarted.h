#pragma once

#include "game/board/scene/neighbours/IStatInfoFactory.h"

namespace Tarnwell::Game::Board {

// An item that raises the bunker score hovers over the bunker: what feeding it would give.
struct FeedPreviewStarted {
    BoardStatInfo StatInfo;

    friend bool operator==(const FeedPreviewStarted& left, const FeedPreviewStarted& right) {
        return left.StatInfo.StatType == right.StatInfo.StatType &&
               left.StatInfo.Value == right.StatInfo.Value;
    }
};

}  // namespace Tarnwell::Game::Board

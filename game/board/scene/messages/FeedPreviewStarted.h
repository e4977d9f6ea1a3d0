#pragma once

#include "game/ui/items/StatInfo.h"

namespace Tarnwell::Game::Board {

// On the message bus while an item whose feeding gives bunker score hovers over the open
// bunker: the item's first feed stat.
struct FeedPreviewStarted {
    Factories::Stats::StatInfo StatInfo;

    friend bool operator==(const FeedPreviewStarted&, const FeedPreviewStarted&) = default;
};

}  // namespace Tarnwell::Game::Board

#pragma once

#include <functional>

namespace ZazeZode::Game {

// What the game analytics records read of the player's progress: the bunker's level and the
// current quest tier, as the progression and feats states hold them; each 1 (its starting
// value) where there is no such state.
struct GameAnalyticsProgress {
    std::function<int()> BunkerLevel = [] { return 1; };
    std::function<int()> QuestTier = [] { return 1; };
};

}  // namespace ZazeZode::Game

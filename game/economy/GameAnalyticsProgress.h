#pragma once

#include <functional>

namespace ZazeZode::Game {

// What the game analytics records read of the player's progress: the bunker's level and the
// current quest tier, as the progression and feats states hold them; 1 and 1 (their starting
// values) until those states are part of the game.
struct GameAnalyticsProgress {
    std::function<int()> BunkerLevel = [] { return 1; };
    std::function<int()> QuestTier = [] { return 1; };
};

}  // namespace ZazeZode::Game

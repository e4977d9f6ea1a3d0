#pragma once

namespace ZazeZode::Game {

// The game's analytics events, each sent with the common information of the game's events.
class IGameAnalyticsManager {
public:
    virtual ~IGameAnalyticsManager() = default;

    // "hero_levelup" with the new hero level index.
    virtual void SendHeroLevelup(int level) = 0;
};

}  // namespace ZazeZode::Game

#pragma once

namespace ZazeZode::Game {

// The game's analytics events, each sent with the common information of the game's events.
class IGameAnalyticsManager {
public:
    virtual ~IGameAnalyticsManager() = default;

    // "adventure" with the index of the campaign level just won.
    virtual void SendAdventure(int level) = 0;
    // "hero_levelup" with the new hero level index.
    virtual void SendHeroLevelup(int level) = 0;
};

}  // namespace ZazeZode::Game

#pragma once

#include <string>

namespace ZazeZode::Game {

// The game's analytics events, each sent with the common information of the game's events.
class IGameAnalyticsManager {
public:
    virtual ~IGameAnalyticsManager() = default;

    // "adventure" with the index of the campaign level just won.
    virtual void SendAdventure(int level) = 0;
    // "hero_levelup" with the new hero level index.
    virtual void SendHeroLevelup(int level) = 0;
    // "buy_upgrade", or "buy_storage" for a storage's upgrade, with the grade bought.
    virtual void SendBuyUpgrade(const std::string& upgradeId, int level) = 0;
    // "upgrade_module" with the new level of a piece of bunker equipment.
    virtual void SendUpgradeModule(int level, const std::string& dataId) = 0;
};

}  // namespace ZazeZode::Game

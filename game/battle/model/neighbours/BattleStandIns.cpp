/*
 * Registers an analytics service that drops every event, so callers such as HeroManager, which
 * reports a level-up without a null check, still have an object to call.
 */
#include "game/battle/model/neighbours/BattleStandIns.h"

#include "game/economy/IGameAnalyticsManager.h"

namespace Tarnwell::Game::Managers::Battle {

namespace {

class NoAnalytics final : public ZazeZode::Game::IGameAnalyticsManager {
public:
    void SendAdventure(int) override {}
    void SendHeroLevelup(int) override {}
    void SendBuyUpgrade(const std::string&, int) override {}
    void SendUpgradeModule(int, const std::string&) override {}
};

}  // namespace

void RegisterBattleStandIns(Platform::ContainerBuilder& builder) {
    builder.Register<NoAnalytics>().As<ZazeZode::Game::IGameAnalyticsManager>();
}

}  // namespace Tarnwell::Game::Managers::Battle

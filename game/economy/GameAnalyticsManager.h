#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/contracts/analytics/IAnalyticsManager.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/store/StoreConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/economy/GameAnalyticsProgress.h"
#include "game/economy/IGameAnalyticsManager.h"
#include "game/economy/analytics/BaseInfo.h"
#include "platform/di/IObjectResolver.h"
#include "platform/json/JsonValue.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The game's progress moments as analytics events, sent without the analytics module's
// defaults. Each event has one parameter whose value maps a subject (a level, a tier or a
// name) to a record of the session facts, so the service shows event, subject, record. A
// subject whose row is missing from its config is named by its id (and the miss is logged).
class GameAnalyticsManager final : public Core::IManager, public IGameAnalyticsManager {
    BUNKER_TYPE("ZazeZode.Game", GameAnalyticsManager, "ZazeZode.Game")

public:
    // From the container, each where there is one: the analytics and chronometer managers,
    // the merge, upgrades, store and peace-equipment configs, the bunker's progression and the
    // quests' tier.
    explicit GameAnalyticsManager(Platform::IObjectResolver& resolver);
    GameAnalyticsManager(std::shared_ptr<Core::IAnalyticsManager> analyticsManager,
                         std::shared_ptr<Core::IChronometerManager> chronometerManager,
                         std::shared_ptr<const MergeConfig> mergeConfig,
                         std::shared_ptr<const UpgradesConfig> upgradesConfig,
                         std::shared_ptr<const StoreConfig> storeConfig,
                         std::shared_ptr<const PeaceEquipmentsConfig> peaceEquipmentsConfig,
                         GameAnalyticsProgress progress = {});

    BaseInfo GenerateBaseInfo() const;
    void SendEvent(const std::string& eventName, Platform::JsonValue parameters);

    // "levelup_bunker" {"<level>": {<level>: BaseInfo}}
    void SendBunkerLevel(int level);
    // "quest_completed" {"tier": {<tier>: QuestAnalyticsInfo}}; index -1 is the tier reward.
    void SendQuestCompleted(int tier, int index);
    // "adventure" {"level": {<level>: AdventureAnalyticsInfo}}
    void SendAdventure(int level) override;
    // "hero_levelup" {"level": {<level>: AdventureAnalyticsInfo}}
    void SendHeroLevelup(int level) override;
    // "requirement_complete" {"bunker_level": {<bunker level>: MilestoneAnalyticsInfo}}
    void SendMilestoneCompleted(int bunkerLevel, int count);
    // "enemy_defeated" {"name": {<item title>: KillEnemyAnalyticsInfo}}; source "kill" or "feed".
    void SendKillEnemy(const MergeItemKey& itemKey, const std::string& source);
    // "buy_station" {"name": {<station title>: BaseInfo}}
    void SendBuyStation(const std::string& stationId);
    // "buy_storage" for a storage upgrade, else "buy_upgrade";
    // {"name": {<KeyName>: BuyUpgradeAnalyticsInfo}}
    void SendBuyUpgrade(const std::string& upgradeId, int level) override;
    // "upgrade_module" {"name": {<kind title>: UpgradeModuleAnalyticsInfo}}
    void SendUpgradeModule(int level, const std::string& dataId) override;
    // "free_slot" {"name": {<shop item name>: BaseInfo}}
    void SendGetFreeSlot(const std::string& shopItemId);

private:
    template <class Info>
    void Send(const std::string& eventName, const std::string& parameterKey,
              const std::string& mapKey, const Info& info);
    std::string MergeTitle(const std::string& id) const;

    std::shared_ptr<Core::IAnalyticsManager> analyticsManager_;
    std::shared_ptr<Core::IChronometerManager> chronometerManager_;
    std::shared_ptr<const MergeConfig> mergeConfig_;
    std::shared_ptr<const UpgradesConfig> upgradesConfig_;
    std::shared_ptr<const StoreConfig> storeConfig_;
    std::shared_ptr<const PeaceEquipmentsConfig> peaceEquipmentsConfig_;
    GameAnalyticsProgress progress_;
};

}  // namespace ZazeZode::Game

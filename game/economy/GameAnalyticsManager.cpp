/*
 * Turns progress moments into analytics events. A public sender picks the event name and subject,
 * fills a record with fresh session facts from GenerateBaseInfo and hands both to the Send
 * template, which nests them as JSON for SendEvent. Subjects that arrive as ids are first turned
 * into titles through the configs. The managers and configs may be null: the code then falls back
 * to zeros, to the id, or to sending nothing.
 */
#include "game/economy/GameAnalyticsManager.h"

#include <algorithm>
#include <utility>

#include "game/board/model/progression/ProgressionState.h"
#include "game/economy/analytics/AdventureAnalyticsInfo.h"
#include "game/economy/analytics/BuyUpgradeAnalyticsInfo.h"
#include "game/economy/analytics/KillEnemyAnalyticsInfo.h"
#include "game/economy/analytics/MilestoneAnalyticsInfo.h"
#include "game/economy/analytics/QuestAnalyticsInfo.h"
#include "game/economy/analytics/UpgradeModuleAnalyticsInfo.h"
#include "game/economy/feats/FeatsMilestoneState.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {

const std::string kTag = Platform::LogTag("GameAnalyticsManager");

// The bunker level of the saved progression and the tier of the saved quests, where there
// are such states.
GameAnalyticsProgress ProgressOf(
    std::shared_ptr<Tarnwell::Game::Board::ProgressionState> state,
    std::shared_ptr<Tarnwell::Game::Economy::FeatsMilestoneState> feats) {
    // Both functions start out returning 1 and are replaced only where a state exists. Each lambda
    // shares ownership of its state and reads it when called, so an event sent after the level
    // rises from 4 to 5 reports 5.
    GameAnalyticsProgress progress;
    if (state) progress.BunkerLevel = [state = std::move(state)] { return state->Level(); };
    if (feats) progress.QuestTier = [feats = std::move(feats)] { return feats->NumberTier(); };
    return progress;
}

// The id itself names a subject whose row is missing.
std::string OrId(const std::string* name, const std::string& id, const char* config) {
    // Null stands for a missing row and for a missing config alike. The name is copied out, so the
    // row behind the pointer need only live until this returns.
    if (name != nullptr) return *name;
    Platform::Log::Error(kTag + "No " + config + " row " + id + " to name the event by");
    return id;
}

}  // namespace

GameAnalyticsManager::GameAnalyticsManager(Platform::IObjectResolver& resolver)
    : GameAnalyticsManager(
          resolver.ResolveOptional<Core::IAnalyticsManager>(),
          resolver.ResolveOptional<Core::IChronometerManager>(),
          resolver.ResolveOptional<MergeConfig>(), resolver.ResolveOptional<UpgradesConfig>(),
          resolver.ResolveOptional<StoreConfig>(),
          resolver.ResolveOptional<PeaceEquipmentsConfig>(),
          ProgressOf(resolver.ResolveOptional<Tarnwell::Game::Board::ProgressionState>(),
                     resolver.ResolveOptional<Tarnwell::Game::Economy::FeatsMilestoneState>())) {}

// The two functions in progress must not be empty: the senders call them unchecked, and an empty
// std::function throws.
GameAnalyticsManager::GameAnalyticsManager(
    std::shared_ptr<Core::IAnalyticsManager> analyticsManager,
    std::shared_ptr<Core::IChronometerManager> chronometerManager,
    std::shared_ptr<const MergeConfig> mergeConfig,
    std::shared_ptr<const UpgradesConfig> upgradesConfig,
    std::shared_ptr<const StoreConfig> storeConfig,
    std::shared_ptr<const PeaceEquipmentsConfig> peaceEquipmentsConfig,
    GameAnalyticsProgress progress)
    : analyticsManager_(std::move(analyticsManager)),
      chronometerManager_(std::move(chronometerManager)),
      mergeConfig_(std::move(mergeConfig)),
      upgradesConfig_(std::move(upgradesConfig)),
      storeConfig_(std::move(storeConfig)),
      peaceEquipmentsConfig_(std::move(peaceEquipmentsConfig)),
      progress_(std::move(progress)) {}

BaseInfo GameAnalyticsManager::GenerateBaseInfo() const {
    BaseInfo info;
    // Without a chronometer the record keeps its zeros and the event still goes out.
    if (!chronometerManager_) return info;
    info.SessionNumber = chronometerManager_->SessionCount();
    info.SessionTime = chronometerManager_->SessionTime();
    info.TotalTime = chronometerManager_->PlayingTime();
    return info;
}

void GameAnalyticsManager::SendEvent(const std::string& eventName, Platform::JsonValue parameters) {
    // With no analytics manager the event is dropped silently.
    if (analyticsManager_) analyticsManager_->SendEvent(eventName, std::move(parameters), {});
}

// Builds {parameterKey: {mapKey: record}}: SendAdventure(7) gives {"level": {"7": {...}}}. Info is
// deduced as the concrete record because VisitFields is not virtual; taking a BaseInfo reference
// instead would lose the fields a derived record adds.
template <class Info>
void GameAnalyticsManager::Send(const std::string& eventName, const std::string& parameterKey,
                                const std::string& mapKey, const Info& info) {
    Platform::JsonValue subject = Platform::JsonValue::object();
    subject[mapKey] = Platform::Json::ToValue(info);
    Platform::JsonValue parameters = Platform::JsonValue::object();
    parameters[parameterKey] = std::move(subject);
    SendEvent(eventName, std::move(parameters));
}

void GameAnalyticsManager::SendBunkerLevel(int level) {
    // The level serves as both keys, so level 5 gives {"5": {"5": {...}}}, unlike the other
    // events, whose outer key is a fixed word.
    const std::string text = std::to_string(level);
    Send("levelup_bunker", text, text, GenerateBaseInfo());
}

void GameAnalyticsManager::SendQuestCompleted(int tier, int index) {
    // Index 3 is recorded as "3" and -1 as an empty string, which keeps the tier reward apart from
    // the quest at index 0.
    const QuestAnalyticsInfo info(progress_.BunkerLevel(),
                                  index == -1 ? std::string() : std::to_string(index),
                                  GenerateBaseInfo());
    Send("quest_completed", "tier", std::to_string(tier), info);
}

void GameAnalyticsManager::SendAdventure(int level) {
    Send("adventure", "level", std::to_string(level),
         AdventureAnalyticsInfo(progress_.QuestTier(), GenerateBaseInfo()));
}

void GameAnalyticsManager::SendHeroLevelup(int level) {
    // Shares the adventure record, so only the event name tells a hero level from a campaign
    // level.
    Send("hero_levelup", "level", std::to_string(level),
         AdventureAnalyticsInfo(progress_.QuestTier(), GenerateBaseInfo()));
}

void GameAnalyticsManager::SendMilestoneCompleted(int bunkerLevel, int count) {
    Send("requirement_complete", "bunker_level", std::to_string(bunkerLevel),
         MilestoneAnalyticsInfo(count, GenerateBaseInfo()));
}

void GameAnalyticsManager::SendKillEnemy(const MergeItemKey& itemKey, const std::string& source) {
    // The title is the map key, so two items with the same title are reported under the same
    // subject.
    Send("enemy_defeated", "name", MergeTitle(itemKey.ToString()),
         KillEnemyAnalyticsInfo(source, progress_.QuestTier(), GenerateBaseInfo()));
}

void GameAnalyticsManager::SendBuyStation(const std::string& stationId) {
    Send("buy_station", "name", MergeTitle(stationId), GenerateBaseInfo());
}

void GameAnalyticsManager::SendBuyUpgrade(const std::string& upgradeId, int level) {
    // The local pointer keeps the row alive while OrId reads KeyName through its address.
    std::shared_ptr<UpgradeData> upgrade =
        upgradesConfig_ ? upgradesConfig_->GetUpgrade(upgradeId) : nullptr;
    // Asked of the config separately from the row. With no config this is false, so the event is
    // "buy_upgrade" under the raw id.
    const bool storage = upgradesConfig_ && upgradesConfig_->IsStorageUpgrade(upgradeId);
    Send(storage ? "buy_storage" : "buy_upgrade", "name",
         OrId(upgrade ? &upgrade->KeyName : nullptr, upgradeId, "upgrade"),
         BuyUpgradeAnalyticsInfo(level, GenerateBaseInfo()));
}

void GameAnalyticsManager::SendUpgradeModule(int level, const std::string& dataId) {
    const PeaceEquipmentData* data =
        peaceEquipmentsConfig_ ? peaceEquipmentsConfig_->GetDataById(dataId) : nullptr;
    // Title() has to return a reference, since its address is taken here; the same holds for
    // Name() and Title() in the methods below.
    Send("upgrade_module", "name", OrId(data ? &data->Title() : nullptr, dataId, "peace equipment"),
         UpgradeModuleAnalyticsInfo(level, GenerateBaseInfo()));
}

void GameAnalyticsManager::SendGetFreeSlot(const std::string& shopItemId) {
    std::shared_ptr<IShopItemData> item =
        storeConfig_ ? storeConfig_->AllShopItems().Find(shopItemId) : nullptr;
    Send("free_slot", "name", OrId(item ? &item->Name() : nullptr, shopItemId, "shop item"),
         GenerateBaseInfo());
}

std::string GameAnalyticsManager::MergeTitle(const std::string& id) const {
    // A missing merge config and an unknown id end the same way: the id becomes the title and an
    // error is logged.
    const MergeItemData* data = mergeConfig_ ? mergeConfig_->GetDataById(id) : nullptr;
    return OrId(data ? &data->Title() : nullptr, id, "merge");
}

}  // namespace ZazeZode::Game

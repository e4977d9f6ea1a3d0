#include "game/data/GameDataTypes.h"

#include "core/configs/IBaseComponent.h"
#include "core/keys/KeyGenerateUtils.h"
#include "game/data/components/DescriptionComponent.h"
#include "game/data/components/OpenConditionComponent.h"
#include "game/data/energy/EnergyComponent.h"
#include "game/data/keys/ChestKey.h"
#include "game/data/keys/EnemyKey.h"
#include "game/data/keys/EnergyKey.h"
#include "game/data/keys/FieldKey.h"
#include "game/data/keys/ItemsChainKey.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/keys/OpenConditionKey.h"
#include "game/data/keys/StationKey.h"
#include "game/data/merge/components/ChestOpenedViewComponent.h"
#include "game/data/merge/components/DamageComponent.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/merge/components/HealthComponent.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/components/MergeItemHeadComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/merge/components/NotFeedComponent.h"
#include "game/data/merge/components/ShowLevelComponent.h"
#include "game/data/merge/components/SpawnAudioComponent.h"
#include "game/data/merge/components/SpawnRewardComponent.h"
#include "game/data/merge/components/StationEnergyPriceComponent.h"
#include "game/data/merge/components/StoredComponent.h"
#include "game/data/merge/components/TimerComponent.h"
#include "game/data/merge/infos/ChestItemInfo.h"
#include "game/data/merge/infos/EnemyItemInfo.h"
#include "game/data/merge/infos/MergeItemInfo.h"
#include "game/data/merge/infos/StationItemInfo.h"
#include "game/data/merge/infos/StorageItemInfo.h"
#include "game/data/progress/MerchantRewardsComponent.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FieldReward.h"
#include "game/data/rewards/FixedAmountRewardInfo.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/data/rewards/PercentageAmountRewardInfo.h"
#include "game/data/rewards/RandomReward.h"
#include "game/data/rewards/RandomRewardByLevel.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "platform/json/JsonTypes.h"

namespace ZazeZode::Game {

namespace {

using Economy::IPrice;
using Economy::IReward;
using Platform::JsonTypes;

template <class... T>
void MergeComponents() {
    (JsonTypes<IMergeItemComponent>::Register<T>(), ...);
    (JsonTypes<Core::IBaseComponent>::Register<T>(), ...);
}

template <class... T>
void StatsComponents() {
    MergeComponents<T...>();
    (JsonTypes<IStatsComponent>::Register<T>(), ...);
}

}  // namespace

void GameDataTypes::Register() {
    MergeComponents<ItemInfoComponent, MergeItemViewComponent, MergeItemHeadComponent,
                    ChestOpenedViewComponent, ShowLevelComponent, NotFeedComponent,
                    SpawnAudioComponent, SpawnRewardComponent, InteractionRewardComponent,
                    StoredComponent, MerchantRewardsComponent, DescriptionComponent>();
    StatsComponents<DamageComponent, EnergyRestorationComponent, FeedingRewardComponent,
                    HealthComponent, StationEnergyPriceComponent, TimerComponent>();

    // Components of any entity config (the base list), and of the energy rows.
    JsonTypes<Core::IBaseComponent>::Register<OpenConditionComponent>();
    JsonTypes<Core::IBaseComponent>::Register<EnergyComponent>();
    JsonTypes<IEnergyComponent>::Register<EnergyComponent>();
    JsonTypes<IEnergyComponent>::Register<DescriptionComponent>();

    JsonTypes<BaseItemInfo>::Register<MergeItemInfo>();
    JsonTypes<BaseItemInfo>::Register<StationItemInfo>();
    JsonTypes<BaseItemInfo>::Register<EnemyItemInfo>();
    JsonTypes<BaseItemInfo>::Register<ChestItemInfo>();
    JsonTypes<BaseItemInfo>::Register<StorageItemInfo>();

    JsonTypes<BaseAmountRewardInfo>::Register<FixedAmountRewardInfo>();
    JsonTypes<BaseAmountRewardInfo>::Register<PercentageAmountRewardInfo>();

    JsonTypes<IPrice>::Register<Currency>();
    JsonTypes<IReward>::Register<Currency>();
    JsonTypes<IReward>::Register<ItemReward>();
    JsonTypes<IReward>::Register<EnergyReward>();
    JsonTypes<IReward>::Register<ChestReward>();
    JsonTypes<IReward>::Register<FieldReward>();
    JsonTypes<IReward>::Register<KrakenScoreReward>();
    JsonTypes<IReward>::Register<OpenConditionReward>();
    JsonTypes<IReward>::Register<PeaceEquipmentReward>();
    JsonTypes<IReward>::Register<RandomReward>();
    JsonTypes<IReward>::Register<UpgradeSotrageReward>();
    JsonTypes<IReward>::Register<Economy::RandomRewardByLevel>();

    Core::KeyGenerateUtils::RegisterKeyType<MergeItemKey>();
    Core::KeyGenerateUtils::RegisterKeyType<ItemsChainKey>();
    Core::KeyGenerateUtils::RegisterKeyType<EnergyKey>();
    Core::KeyGenerateUtils::RegisterKeyType<EnemyKey>();
    Core::KeyGenerateUtils::RegisterKeyType<ChestKey>();
    Core::KeyGenerateUtils::RegisterKeyType<StationKey>();
    Core::KeyGenerateUtils::RegisterKeyType<FieldKey>();
    Core::KeyGenerateUtils::RegisterKeyType<OpenConditionKey>();
}

}  // namespace ZazeZode::Game

/*
 * Fills the static JSON type registries with the concrete types that may stand behind each
 * polymorphic base, and registers the key types. The small templates at the top expand a list of
 * types into one registration per type and base, so that types which belong under several bases
 * are named once. Register uses them for the long lists and writes the short ones out. It takes no
 * registry object: its effect is on state shared by the whole program, so it has to run before
 * JSON that relies on these types is read.
 */
#include "game/data/GameDataTypes.h"

#include "core/configs/IBaseComponent.h"
#include "core/keys/KeyGenerateUtils.h"
#include "game/data/battle/BattleDataTypes.h"
#include "game/data/buffs/AllEnergyCapacityBuffData.h"
#include "game/data/buffs/AllEnergyIncomeBuffData.h"
#include "game/data/buffs/BunkerEnergyIncomeBuffData.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/buffs/EnergyIncomeBuffData.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/buffs/FreeSpawnBuffData.h"
#include "game/data/buffs/IncreaseSpawnCountBuffData.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/data/buffs/SpawnBuffData.h"
#include "game/data/buffs/TimeBuffData.h"
#include "game/data/energy/EnergyComponent.h"
#include "game/data/equipment/PeaceEquipmentInfo.h"
#include "game/data/feats/BonusByEquipmentsData.h"
#include "game/data/feats/BuyStorageFeatData.h"
#include "game/data/feats/CompleteBattleLevelFeatData.h"
#include "game/data/feats/CompleteMilestoneFeatData.h"
#include "game/data/feats/CreateItemFeatData.h"
#include "game/data/feats/FeedItemFeatData.h"
#include "game/data/feats/GachaFeatData.h"
#include "game/data/feats/MergeItemsFeatData.h"
#include "game/data/feats/OpenChestFeatData.h"
#include "game/data/feats/ResearchUpgradeFeatData.h"
#include "game/data/feats/SendFightItemData.h"
#include "game/data/feats/SummonZombieFeatData.h"
#include "game/data/feats/UpgradeLevelKrakenFeatData.h"
#include "game/data/feats/WinEnemyFeatData.h"
#include "game/data/keys/BoostKey.h"
#include "game/data/keys/ChestKey.h"
#include "game/data/keys/EnemyKey.h"
#include "game/data/keys/EnergyKey.h"
#include "game/data/keys/FieldKey.h"
#include "game/data/keys/ItemsChainKey.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/keys/OfferKey.h"
#include "game/data/keys/OpenConditionKey.h"
#include "game/data/keys/StationKey.h"
#include "game/data/keys/SubscriptionKey.h"
#include "game/data/keys/UpgradeKey.h"
#include "game/data/merge/components/BuffsComponent.h"
#include "game/data/merge/components/ChestOpenedViewComponent.h"
#include "game/data/merge/components/DamageComponent.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/merge/components/HealthComponent.h"
#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/components/MergeItemHeadComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/merge/components/NotFeedComponent.h"
#include "game/data/merge/components/OpenConditionComponent.h"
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
#include "game/data/offers/BunkerLevelTrigger.h"
#include "game/data/offers/StorageTrigger.h"
#include "game/data/progress/MerchantRewardsComponent.h"
#include "game/data/rewards/BoostReward.h"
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
#include "game/data/rewards/RandomPeaceEquipmentReward.h"
#include "game/data/rewards/RandomReward.h"
#include "game/data/rewards/RandomRewardByLevel.h"
#include "game/data/rewards/SubscriptionReward.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "game/data/store/FreeShopItemData.h"
#include "game/data/store/RocketShopItemData.h"
#include "platform/json/JsonTypes.h"

namespace ZazeZode::Game {

namespace {

using Economy::IPrice;
using Economy::IReward;
using Platform::JsonTypes;

// Expands to two passes over the list: all types under IMergeItemComponent, then all under
// IBaseComponent. Both are needed, since each base has its own registry and being known to one
// does not make a type known to the other.
template <class... T>
void MergeComponents() {
    (JsonTypes<IMergeItemComponent>::Register<T>(), ...);
    (JsonTypes<Core::IBaseComponent>::Register<T>(), ...);
}

// For components that also count as stats. Each type ends up under three bases;
// StatsComponents<TimerComponent>, for example, makes three registrations.
template <class... T>
void StatsComponents() {
    // Adds the two common bases, so a type passed here must not be repeated in the direct
    // MergeComponents list.
    MergeComponents<T...>();
    (JsonTypes<IStatsComponent>::Register<T>(), ...);
}

// The comma fold registers the types from left to right under the one base of buff data.
template <class... T>
void Buffs() {
    (JsonTypes<BaseBuffData>::Register<T>(), ...);
}

// Same scheme as Buffs, for the base of feat data.
template <class... T>
void Feats() {
    (JsonTypes<BaseFeatData>::Register<T>(), ...);
}

}  // namespace

// Each line states a pair of base and implementation. A type used under a further base needs a
// further registration, even if it is already known elsewhere. GameDataRegistration holds matching
// lists for the composition registry.
void GameDataTypes::Register() {
    // Components without stats: 13 types under two bases, which gives 26 registrations.
    MergeComponents<ItemInfoComponent, MergeItemViewComponent, MergeItemHeadComponent,
                    ChestOpenedViewComponent, ShowLevelComponent, NotFeedComponent, BuffsComponent,
                    SpawnAudioComponent, SpawnRewardComponent, InteractionRewardComponent,
                    StoredComponent, MerchantRewardsComponent, DescriptionComponent>();
    // Six more types under three bases. Together with the call above, IMergeItemComponent ends up
    // with 19 types.
    StatsComponents<DamageComponent, EnergyRestorationComponent, FeedingRewardComponent,
                    HealthComponent, StationEnergyPriceComponent, TimerComponent>();

    // Components of any entity config (the base list), and of the energy rows.
    JsonTypes<Core::IBaseComponent>::Register<OpenConditionComponent>();
    // Registered under the general base as well as under IEnergyComponent, so it can be found from
    // either kind of list.
    JsonTypes<Core::IBaseComponent>::Register<EnergyComponent>();
    JsonTypes<IEnergyComponent>::Register<EnergyComponent>();
    // DescriptionComponent is already known as a merge item component and a base component; here
    // and below it is added for energy, currency and equipment rows, five bases in total.
    JsonTypes<IEnergyComponent>::Register<DescriptionComponent>();
    JsonTypes<Modules::Currency::ICurrencyComponent>::Register<DescriptionComponent>();

    // The item infos share one base, separate from the components, so an info type is not accepted
    // where a component is expected.
    JsonTypes<BaseItemInfo>::Register<MergeItemInfo>();
    JsonTypes<BaseItemInfo>::Register<StationItemInfo>();
    JsonTypes<BaseItemInfo>::Register<EnemyItemInfo>();
    JsonTypes<BaseItemInfo>::Register<ChestItemInfo>();
    JsonTypes<BaseItemInfo>::Register<StorageItemInfo>();

    // The two ways to state an amount, fixed or as a percentage, are chosen by the type named in
    // the row.
    JsonTypes<BaseAmountRewardInfo>::Register<FixedAmountRewardInfo>();
    JsonTypes<BaseAmountRewardInfo>::Register<PercentageAmountRewardInfo>();

    // Currency is registered twice, as the only price type here and as one of the 14 reward types.
    // Dropping either line would leave it unknown in that role.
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
    // This type and the two reward types from Economy further down need the qualifier, as only
    // IPrice and IReward are brought in by using declarations.
    JsonTypes<IReward>::Register<Economy::RandomRewardByLevel>();
    JsonTypes<IReward>::Register<RandomPeaceEquipmentReward>();
    JsonTypes<IReward>::Register<Economy::BoostReward>();
    JsonTypes<IReward>::Register<Economy::SubscriptionReward>();

    // Buff infos and buff data are separate hierarchies: these two go under BaseBuffInfo, the 12
    // types below under BaseBuffData.
    JsonTypes<BaseBuffInfo>::Register<PercentageBuffInfo>();
    JsonTypes<BaseBuffInfo>::Register<CountBuffInfo>();
    Buffs<AllEnergyCapacityBuffData, AllEnergyIncomeBuffData, BunkerEnergyIncomeBuffData,
          DamageBuffData, EnergyCapacityBuffData, EnergyIncomeBuffData, FeedBuffData,
          FeedEnergyBuffData, FreeSpawnBuffData, IncreaseSpawnCountBuffData, SpawnBuffData,
          TimeBuffData>();
    // Brings IBaseComponent to its full 22 types: the 19 merge item components,
    // OpenConditionComponent, EnergyComponent and this one. It is not a merge item component, so
    // it does not go through MergeComponents.
    JsonTypes<Core::IBaseComponent>::Register<PeaceEquipmentInfo>();
    JsonTypes<IPeaceEquipmentComponent>::Register<PeaceEquipmentInfo>();
    JsonTypes<IPeaceEquipmentComponent>::Register<DescriptionComponent>();

    // 14 feat types under one base. The names do not all end in FeatData, so go by the base class
    // when looking for a type that belongs here.
    Feats<UpgradeLevelKrakenFeatData, CreateItemFeatData, FeedItemFeatData, MergeItemsFeatData,
          WinEnemyFeatData, OpenChestFeatData, ResearchUpgradeFeatData, GachaFeatData,
          CompleteBattleLevelFeatData, CompleteMilestoneFeatData, SendFightItemData,
          BonusByEquipmentsData, BuyStorageFeatData, SummonZombieFeatData>();

    JsonTypes<IOfferTrigger>::Register<BunkerLevelTrigger>();
    JsonTypes<IOfferTrigger>::Register<StorageTrigger>();
    // The two kinds of shop item have their own bases, so the free item and the rocket item are
    // each known to one registry only.
    JsonTypes<StoreShopItemData>::Register<FreeShopItemData>();
    JsonTypes<RealShopItemData>::Register<RocketShopItemData>();

    // The battle types are registered by their own class; calling it here means that one call of
    // Register covers both sets.
    Tarnwell::Game::Data::Battle::BattleDataTypes::Register();

    // Key types need no base. The 12 types match the KeyKind list in GameDataRegistration, and a
    // new key belongs in both.
    Core::KeyGenerateUtils::RegisterKeyType<MergeItemKey>();
    Core::KeyGenerateUtils::RegisterKeyType<ItemsChainKey>();
    Core::KeyGenerateUtils::RegisterKeyType<EnergyKey>();
    Core::KeyGenerateUtils::RegisterKeyType<EnemyKey>();
    Core::KeyGenerateUtils::RegisterKeyType<ChestKey>();
    Core::KeyGenerateUtils::RegisterKeyType<StationKey>();
    Core::KeyGenerateUtils::RegisterKeyType<FieldKey>();
    Core::KeyGenerateUtils::RegisterKeyType<OpenConditionKey>();
    Core::KeyGenerateUtils::RegisterKeyType<UpgradeKey>();
    Core::KeyGenerateUtils::RegisterKeyType<BoostKey>();
    Core::KeyGenerateUtils::RegisterKeyType<SubscriptionKey>();
    Core::KeyGenerateUtils::RegisterKeyType<OfferKey>();
}

}  // namespace ZazeZode::Game

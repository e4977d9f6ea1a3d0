/*
 * Describes the game's design data to a composition registry: which config classes exist, which
 * concrete types may stand behind each polymorphic base in JSON, and which key types there are.
 * Everything goes through chained template calls on the registry that the caller passes in, so the
 * lists are fixed at compile time and no data is read here. In each JsonTypes call the first
 * argument is the base and the rest are its implementations. GameDataTypes registers the same
 * bases and keys through static calls, so a change to one set of lists usually has to be made in
 * the other too.
 */
#include "game/data/GameDataRegistration.h"

#include "core/configs/IBaseComponent.h"
#include "core/currency/ICurrencyComponent.h"
#include "game/data/boosts/BoostsConfig.h"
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
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/energy/EnergyComponent.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/energy/RestoreEnergyConfig.h"
#include "game/data/energy/RestoreRadioConfig.h"
#include "game/data/equipment/PeaceEquipmentInfo.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/feats/BonusByEquipmentsData.h"
#include "game/data/feats/BuyStorageFeatData.h"
#include "game/data/feats/CompleteBattleLevelFeatData.h"
#include "game/data/feats/CompleteMilestoneFeatData.h"
#include "game/data/feats/CreateItemFeatData.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/feats/FeedItemFeatData.h"
#include "game/data/feats/GachaFeatData.h"
#include "game/data/feats/MergeItemsFeatData.h"
#include "game/data/feats/OpenChestFeatData.h"
#include "game/data/feats/ResearchUpgradeFeatData.h"
#include "game/data/feats/SendFightItemData.h"
#include "game/data/feats/SummonZombieFeatData.h"
#include "game/data/feats/UpgradeLevelKrakenFeatData.h"
#include "game/data/feats/WinEnemyFeatData.h"
#include "game/data/fields/FieldsConfig.h"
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
#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/AdditionalInformationConfig.h"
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
#include "game/data/milestones/MilestoneConfig.h"
#include "game/data/offers/BunkerLevelTrigger.h"
#include "game/data/offers/OffersConfig.h"
#include "game/data/offers/OffersViewConfig.h"
#include "game/data/offers/StorageTrigger.h"
#include "game/data/progress/MerchantRewardsComponent.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/progression/ProgressionConfig.h"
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
#include "game/data/stations/StationsConfig.h"
#include "game/data/store/FreeShopItemData.h"
#include "game/data/store/IRealBuyConfig.h"
#include "game/data/store/RocketShopItemData.h"
#include "game/data/store/StoreConfig.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/data/view/LevelsViewConfig.h"
#include "game/data/view/StatsViewConfig.h"

namespace ZazeZode::Game {

using Economy::IPrice;
using Economy::IReward;

// The first 13 configs repeat the order of BoardConfigs::ForEach, and the rest follow after them;
// configs are filled in this order, so keep it when inserting one. StoreConfig is registered with
// IRealBuyConfig as an additional type argument. A component must appear under each base through
// which a row may hold it: TimerComponent, for example, is listed under IMergeItemComponent,
// IBaseComponent and IStatsComponent. The IBaseComponent list is the 19 merge item components plus
// OpenConditionComponent, EnergyComponent and PeaceEquipmentInfo, 22 in all. DescriptionComponent
// also serves energy, equipment and currency rows, and Currency is both a price and a reward.
void GameDataRegistration::Register(Core::Registry& registry) {
    // The board's configs, then those around it.
    registry.Config<MergeConfig>()
        .Config<ItemChainsConfig>()
        .Config<EnergyConfig>()
        .Config<RestoreEnergyConfig>()
        .Config<RestoreRadioConfig>()
        .Config<ChestsConfig>()
        .Config<StationsConfig>()
        .Config<ProgressItemsConfig>()
        .Config<FieldsConfig>()
        .Config<LevelsViewConfig>()
        .Config<StatsViewConfig>()
        .Config<OpenConditionsConfig>()
        .Config<AdditionalInformationConfig>()
        .Config<ProgressionConfig>()
        .Config<PeaceEquipmentsConfig>()
        .Config<FeatsMilestoneConfig>()
        .Config<MilestoneConfig>()
        .Config<UpgradesConfig>()
        .Config<BoostsConfig>()
        .Config<SubscriptionsConfig>()
        .Config<StoreConfig, IRealBuyConfig>()
        .Config<OffersConfig>()
        .Config<OffersViewConfig>();

    // Item components: of the merge rows, and of any entity row (the base list).
    registry
        .JsonTypes<IMergeItemComponent, ItemInfoComponent, MergeItemViewComponent,
                   MergeItemHeadComponent, ChestOpenedViewComponent, ShowLevelComponent,
                   NotFeedComponent, BuffsComponent, SpawnAudioComponent, SpawnRewardComponent,
                   InteractionRewardComponent, StoredComponent, MerchantRewardsComponent,
                   DescriptionComponent, DamageComponent, EnergyRestorationComponent,
                   FeedingRewardComponent, HealthComponent, StationEnergyPriceComponent,
                   TimerComponent>()
        .JsonTypes<Core::IBaseComponent, ItemInfoComponent, MergeItemViewComponent,
                   MergeItemHeadComponent, ChestOpenedViewComponent, ShowLevelComponent,
                   NotFeedComponent, BuffsComponent, SpawnAudioComponent, SpawnRewardComponent,
                   InteractionRewardComponent, StoredComponent, MerchantRewardsComponent,
                   DescriptionComponent, DamageComponent, EnergyRestorationComponent,
                   FeedingRewardComponent, HealthComponent, StationEnergyPriceComponent,
                   TimerComponent, OpenConditionComponent, EnergyComponent, PeaceEquipmentInfo>()
        .JsonTypes<IStatsComponent, DamageComponent, EnergyRestorationComponent,
                   FeedingRewardComponent, HealthComponent, StationEnergyPriceComponent,
                   TimerComponent>()
        .JsonTypes<IEnergyComponent, EnergyComponent, DescriptionComponent>()
        .JsonTypes<IPeaceEquipmentComponent, PeaceEquipmentInfo, DescriptionComponent>()
        .JsonTypes<Modules::Currency::ICurrencyComponent, DescriptionComponent>()
        .JsonTypes<BaseItemInfo, MergeItemInfo, StationItemInfo, EnemyItemInfo, ChestItemInfo,
                   StorageItemInfo>();

    // Prices, rewards and their amounts.
    registry.JsonTypes<BaseAmountRewardInfo, FixedAmountRewardInfo, PercentageAmountRewardInfo>()
        .JsonTypes<IPrice, Currency>()
        .JsonTypes<IReward, Currency, ItemReward, EnergyReward, ChestReward, FieldReward,
                   KrakenScoreReward, OpenConditionReward, PeaceEquipmentReward, RandomReward,
                   UpgradeSotrageReward, Economy::RandomRewardByLevel, RandomPeaceEquipmentReward,
                   Economy::BoostReward, Economy::SubscriptionReward>();

    // Buffs, feats, offer triggers and shop items.
    registry.JsonTypes<BaseBuffInfo, PercentageBuffInfo, CountBuffInfo>()
        .JsonTypes<BaseBuffData, AllEnergyCapacityBuffData, AllEnergyIncomeBuffData,
                   BunkerEnergyIncomeBuffData, DamageBuffData, EnergyCapacityBuffData,
                   EnergyIncomeBuffData, FeedBuffData, FeedEnergyBuffData, FreeSpawnBuffData,
                   IncreaseSpawnCountBuffData, SpawnBuffData, TimeBuffData>()
        .JsonTypes<BaseFeatData, UpgradeLevelKrakenFeatData, CreateItemFeatData, FeedItemFeatData,
                   MergeItemsFeatData, WinEnemyFeatData, OpenChestFeatData, ResearchUpgradeFeatData,
                   GachaFeatData, CompleteBattleLevelFeatData, CompleteMilestoneFeatData,
                   SendFightItemData, BonusByEquipmentsData, BuyStorageFeatData,
                   SummonZombieFeatData>()
        .JsonTypes<IOfferTrigger, BunkerLevelTrigger, StorageTrigger>()
        .JsonTypes<StoreShopItemData, FreeShopItemData>()
        .JsonTypes<RealShopItemData, RocketShopItemData>();

    // These are the same 12 key types, in the same order, that GameDataTypes hands to
    // KeyGenerateUtils. A new key type has to be added in both places for the two lists to stay
    // equal. Unlike the JSON types above, a key is registered by itself, without a base, so each
    // appears just once.
    registry.KeyKind<MergeItemKey>()
        .KeyKind<ItemsChainKey>()
        .KeyKind<EnergyKey>()
        .KeyKind<EnemyKey>()
        .KeyKind<ChestKey>()
        .KeyKind<StationKey>()
        .KeyKind<FieldKey>()
        .KeyKind<OpenConditionKey>()
        .KeyKind<UpgradeKey>()
        .KeyKind<BoostKey>()
        .KeyKind<SubscriptionKey>()
        .KeyKind<OfferKey>();
}

}  // namespace ZazeZode::Game

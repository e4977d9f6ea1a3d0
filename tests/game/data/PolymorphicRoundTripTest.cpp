#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/configs/ConfigsManager.h"
#include "core/configs/IConfigsModule.h"
#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IReward.h"
#include "game/data/BoardConfigs.h"
#include "game/data/buffs/BaseBuffData.h"
#include "game/data/energy/IEnergyComponent.h"
#include "game/data/equipment/IPeaceEquipmentComponent.h"
#include "game/data/feats/BaseFeatData.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "game/data/merge/IStatsComponent.h"
#include "game/data/merge/infos/BaseItemInfo.h"
#include "game/data/offers/IOfferTrigger.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/data/store/RealShopItemData.h"
#include "game/data/store/StoreShopItemData.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

template <class Base>
struct Holder {
    std::shared_ptr<Base> Value;
    void VisitFields(Platform::JsonFields& fields) { fields("Value", Value); }
};

// Reads the member as Base and writes it back; the text must survive unchanged.
template <class Base>
std::string RoundTrip(const std::string& text) {
    Holder<Base> holder;
    Platform::Json::Populate(holder, R"({"Value": )" + text + "}");
    if (!holder.Value) return "(none)";
    return Platform::Json::Serialize(Platform::Json::ToValue(holder)["Value"]);
}

std::string Canonical(const std::string& text) {
    return Platform::Json::Serialize(Platform::Json::Parse(text));
}

constexpr const char* key = R"({"value": "k-1"})";
constexpr const char* asset = R"({"guid": "", "address": "art/x"})";

std::string Tag(const std::string& name) {
    return R"({"$type": "ZazeZode.Game.)" + name + R"(, ZazeZode.Game")";
}

using Case = std::pair<std::string, std::function<std::string(const std::string&)>>;

class PolymorphicRoundTripTest : public DataTest {};

TEST_F(PolymorphicRoundTripTest, EveryComponentKindKeepsItsClassAndFields) {
    const std::string k = key;
    const std::string a = asset;
    const std::string currency =
        Tag("Currency") + R"(, "CurrencyKey": )" + k + R"(, "Amount": 2.5})";
    const Case cases[] = {
        {Tag("ItemInfoComponent") + R"(, "ItemInfo": )" + Tag("StorageItemInfo") +
             R"(, "SlotsCount": [3, 5]}})",
         RoundTrip<IMergeItemComponent>},
        {Tag("ItemInfoComponent") + R"(, "ItemInfo": )" + Tag("ChestItemInfo") +
             R"(, "Rewards": {"RandomRewards": []}, "ItemsCount": 3}})",
         RoundTrip<IMergeItemComponent>},
        {Tag("MergeItemViewComponent") + R"(, "Asset": )" + a + R"(, "ViewController": )" + a +
             R"(, "ItemController": )" + a + "}",
         RoundTrip<IMergeItemComponent>},
        {Tag("MergeItemHeadComponent") + R"(, "Asset": )" + a + "}",
         RoundTrip<IMergeItemComponent>},
        {Tag("ChestOpenedViewComponent") + R"(, "Asset": )" + a + "}",
         RoundTrip<IMergeItemComponent>},
        {Tag("ShowLevelComponent") + "}", RoundTrip<IMergeItemComponent>},
        {Tag("NotFeedComponent") + "}", RoundTrip<IMergeItemComponent>},
        {Tag("SpawnAudioComponent") + R"(, "SpawnAudio": )" + k + "}",
         RoundTrip<IMergeItemComponent>},
        {Tag("SpawnRewardComponent") + R"(, "Rewards": [)" + currency + "]}",
         RoundTrip<IMergeItemComponent>},
        {Tag("InteractionRewardComponent") + R"(, "Rewards": [)" + currency + "]}",
         RoundTrip<IMergeItemComponent>},
        {Tag("StoredComponent") + R"(, "Storages": [)" + k + "]}", RoundTrip<IMergeItemComponent>},
        {Tag("MerchantRewardsComponent") +
             R"(, "Slots": [{"Id": "s", "ItemsPool": [{"Id": "o", "Name": "n", "Reward": )" +
             currency + R"(, "Price": )" + currency + R"(, "OpenConditionKey": )" + k +
             R"(, "Weight": 5}]}]})",
         RoundTrip<IMergeItemComponent>},
        {Tag("DescriptionComponent") + R"(, "Name": "N", "Description": "D", "Icon": )" + a + "}",
         RoundTrip<IMergeItemComponent>},
        {Tag("DamageComponent") + R"(, "Value": 4})", RoundTrip<IStatsComponent>},
        {Tag("EnergyRestorationComponent") + R"(, "EnergyRestorationDatas": [{"Key": )" + k +
             R"(, "Count": 1, "Time": 60}]})",
         RoundTrip<IStatsComponent>},
        {Tag("FeedingRewardComponent") + R"(, "Reward": )" + Tag("KrakenScoreReward") +
             R"(, "Count": 3}})",
         RoundTrip<IStatsComponent>},
        {Tag("HealthComponent") + R"(, "Value": 10})", RoundTrip<IMergeItemComponent>},
        {Tag("StationEnergyPriceComponent") + R"(, "EnergyKey": )" + k + R"(, "Value": 1})",
         RoundTrip<IMergeItemComponent>},
        {Tag("TimerComponent") + R"(, "Time": 60, "MaxItemsCount": 3})",
         RoundTrip<IMergeItemComponent>},
        {Tag("EnergyComponent") + R"(, "MaxCount": 100, "InitialCount": 50, "OpenEnergyItem": )" +
             k + "}",
         RoundTrip<IEnergyComponent>},
        {Tag("DescriptionComponent") + R"(, "Name": "N", "Description": "", "Icon": )" + a + "}",
         RoundTrip<IEnergyComponent>},
        {Tag("OpenConditionComponent") + R"(, "OpenConditionKey": )" + k + "}",
         RoundTrip<Core::IBaseComponent>},
    };
    for (const auto& [text, roundTrip] : cases) EXPECT_EQ(roundTrip(text), Canonical(text));
}

TEST_F(PolymorphicRoundTripTest, EveryRewardAndPriceKindKeepsItsClassAndFields) {
    const std::string k = key;
    const std::string item = Tag("ItemReward") + R"(, "MergeItemKey": )" + k + R"(, "Count": 2})";
    const Case cases[] = {
        {Tag("Currency") + R"(, "CurrencyKey": )" + k + R"(, "Amount": 30.0})",
         RoundTrip<Economy::IPrice>},
        {Tag("Currency") + R"(, "CurrencyKey": )" + k + R"(, "Amount": 30.5})",
         RoundTrip<Economy::IReward>},
        {item, RoundTrip<Economy::IReward>},
        {Tag("EnergyReward") + R"(, "EnergyKey": )" + k + R"(, "AmountInfo": )" +
             Tag("FixedAmountRewardInfo") + R"(, "Amount": 5}})",
         RoundTrip<Economy::IReward>},
        {Tag("EnergyReward") + R"(, "EnergyKey": )" + k + R"(, "AmountInfo": )" +
             Tag("PercentageAmountRewardInfo") + R"(, "Percentage": 0.25}})",
         RoundTrip<Economy::IReward>},
        {Tag("ChestReward") + R"(, "ChestKey": )" + k + "}", RoundTrip<Economy::IReward>},
        {Tag("FieldReward") + R"(, "Id": )" + k + "}", RoundTrip<Economy::IReward>},
        {Tag("KrakenScoreReward") + R"(, "Count": 7})", RoundTrip<Economy::IReward>},
        {Tag("OpenConditionReward") + R"(, "OpenConditionKey": )" + k + "}",
         RoundTrip<Economy::IReward>},
        {Tag("PeaceEquipmentReward") + R"(, "Id": "row", "Count": 1})",
         RoundTrip<Economy::IReward>},
        {Tag("UpgradeSotrageReward") + R"(, "StorageKey": )" + k + "}",
         RoundTrip<Economy::IReward>},
        {Tag("RandomReward") + R"(, "RandomRewards": [{"RandomReward": )" + item +
             R"(, "Chance": 60.0, "ConditionKey": )" + k + "}]}",
         RoundTrip<Economy::IReward>},
        {R"({"$type": "ZazeZode.Adapters.Modules.Economy.RandomRewardByLevel, ZazeZode.Game", "Levels": [{"Level": 2, "Rewards": [)" +
             item + "]}]}",
         RoundTrip<Economy::IReward>},
        {Tag("RandomPeaceEquipmentReward") +
             R"(, "Rewards": [{"Rarity": 1, "Count": 2, "Chance": 0.5}]})",
         RoundTrip<Economy::IReward>},
        {R"({"$type": "ZazeZode.Adapters.Modules.Economy.BoostReward, ZazeZode.Game", "BoostKey": )" +
             k + "}",
         RoundTrip<Economy::IReward>},
        {R"({"$type": "ZazeZode.Adapters.Modules.Economy.SubscriptionReward, ZazeZode.Game", "SubscriptionKey": )" +
             k + "}",
         RoundTrip<Economy::IReward>},
    };
    for (const auto& [text, roundTrip] : cases) EXPECT_EQ(roundTrip(text), Canonical(text));
}

TEST_F(PolymorphicRoundTripTest, EveryBuffFeatTriggerAndShopKindKeepsItsClassAndFields) {
    const std::string k = key;
    const std::string a = asset;
    const std::string percent = Tag("PercentageBuffInfo") + R"(, "Value": 0.25})";
    const std::string count = Tag("CountBuffInfo") + R"(, "Value": 3.0})";
    auto buff = [&](const std::string& kind, const std::string& info, const std::string& rest) {
        return Tag(kind) + R"(, "Info": )" + info + rest + "}";
    };
    const std::string base =
        R"(, "IsCalculateble": true, "IsPercent": false, "ProgressCollected": 5.0)";
    const std::string itemFeat =
        base +
        R"(, "IsItemsChain": false, "AnyItems": false, "HigherLevelItems": true, "ItemKey": )" + k +
        R"(, "ChainKey": )" + k;
    const std::string reward = Tag("KrakenScoreReward") + R"(, "Count": 3})";
    const std::string shop = R"("Id": "s", "Name": "n", "ShopItemType": 1, "Icon": )" + a +
                             R"(, "MainReward": )" + reward + R"(, "AdditionalRewards": [])";
    const std::string real =
        R"("id": "r", "name": "n", "product_type": 0, "iap": "com.x", "equivalent": 1.99, "default_price": "$1.99", "ShopItemType": 3, "MainReward": )" +
        reward + R"(, "AdditionalRewards": [], "Icon": )" + a;
    const Case cases[] = {
        {Tag("BuffsComponent") + R"(, "Buffs": [)" + buff("FeedBuffData", percent, "") + "]}",
         RoundTrip<IMergeItemComponent>},
        {Tag("PeaceEquipmentInfo") + R"(, "Type": 2, "RarityType": 3, "AssetFromField": )" + a +
             R"(, "IsOverrideBuffValues": true, "Buffs": []})",
         RoundTrip<IPeaceEquipmentComponent>},
        {buff("AllEnergyCapacityBuffData", percent, ""), RoundTrip<BaseBuffData>},
        {buff("AllEnergyIncomeBuffData", percent, ""), RoundTrip<BaseBuffData>},
        {buff("BunkerEnergyIncomeBuffData", percent, ""), RoundTrip<BaseBuffData>},
        {buff("DamageBuffData", count, R"(, "IsAny": false, "ItemId": )" + k),
         RoundTrip<BaseBuffData>},
        {buff("EnergyCapacityBuffData", count, R"(, "EnergyKey": )" + k), RoundTrip<BaseBuffData>},
        {buff("EnergyIncomeBuffData", percent, R"(, "EnergyKey": )" + k), RoundTrip<BaseBuffData>},
        {buff("FeedBuffData", percent, ""), RoundTrip<BaseBuffData>},
        {buff("FeedEnergyBuffData", percent, R"(, "ChainKey": )" + k), RoundTrip<BaseBuffData>},
        {buff("FreeSpawnBuffData", percent, ""), RoundTrip<BaseBuffData>},
        {buff("IncreaseSpawnCountBuffData", count, R"(, "EnemyKey": )" + k),
         RoundTrip<BaseBuffData>},
        {buff("SpawnBuffData", percent, R"(, "EnemyKeys": [)" + k + "]"), RoundTrip<BaseBuffData>},
        {buff("TimeBuffData", percent, R"(, "ChainKey": )" + k), RoundTrip<BaseBuffData>},
        {Tag("UpgradeLevelKrakenFeatData") + base + R"(, "KrakenLevel": 4})",
         RoundTrip<BaseFeatData>},
        {Tag("CreateItemFeatData") + itemFeat +
             R"(, "IsNeedNew": true, "IsOverrideLocalize": true, "OverrideLocalizeKey": "Quests/X"})",
         RoundTrip<BaseFeatData>},
        {Tag("FeedItemFeatData") + itemFeat + "}", RoundTrip<BaseFeatData>},
        {Tag("MergeItemsFeatData") + itemFeat + "}", RoundTrip<BaseFeatData>},
        {Tag("WinEnemyFeatData") + itemFeat + "}", RoundTrip<BaseFeatData>},
        {Tag("OpenChestFeatData") + itemFeat + "}", RoundTrip<BaseFeatData>},
        {Tag("ResearchUpgradeFeatData") + base + R"(, "AnyUpgrades": false, "UpgradeKey": )" + k +
             R"(, "Level": 2})",
         RoundTrip<BaseFeatData>},
        {Tag("GachaFeatData") + base + "}", RoundTrip<BaseFeatData>},
        {Tag("CompleteBattleLevelFeatData") + base + R"(, "Level": 3})", RoundTrip<BaseFeatData>},
        {Tag("CompleteMilestoneFeatData") + base + "}", RoundTrip<BaseFeatData>},
        {Tag("SendFightItemData") + itemFeat + "}", RoundTrip<BaseFeatData>},
        {Tag("BonusByEquipmentsData") + base + "}", RoundTrip<BaseFeatData>},
        {Tag("BuyStorageFeatData") + base + R"(, "UpgradeKey": )" + k + R"(, "Level": 1})",
         RoundTrip<BaseFeatData>},
        {Tag("SummonZombieFeatData") + base + R"(, "ItemKey": )" + k + "}",
         RoundTrip<BaseFeatData>},
        {Tag("BunkerLevelTrigger") + R"(, "level": 5})", RoundTrip<IOfferTrigger>},
        {Tag("StorageTrigger") + R"(, "bunker_level": 7})", RoundTrip<IOfferTrigger>},
        {Tag("FreeShopItemData") + ", " + shop + R"(, "ConditionKey": )" + k +
             R"(, "Price": null, "OnceEveryDay": true, "Weight": 4})",
         RoundTrip<StoreShopItemData>},
        {Tag("RocketShopItemData") + ", " + real +
             R"(, "MainColor": [1.0, 0.5, 0.0, 1.0], "LightColor": [1.0, 1.0, 1.0, 1.0], "DarkColor": [0.0, 0.0, 0.0, 1.0]})",
         RoundTrip<RealShopItemData>},
    };
    for (const auto& [text, roundTrip] : cases) EXPECT_EQ(roundTrip(text), Canonical(text));
}

TEST_F(PolymorphicRoundTripTest, RecordsAreValuesThatNeverMerge) {
    std::shared_ptr<Economy::IReward> gold, chest, other;
    Holder<Economy::IReward> holder;
    Platform::Json::Populate(holder, R"({"Value": )" + Tag("Currency") + "}}");
    gold = holder.Value;
    Platform::Json::Populate(holder, R"({"Value": )" + Tag("Currency") + R"(, "Amount": 9}})");
    other = holder.Value;
    Platform::Json::Populate(holder, R"({"Value": )" + Tag("ChestReward") + "}}");
    chest = holder.Value;
    EXPECT_TRUE(gold->IsIdentityEquals(other));
    EXPECT_FALSE(gold->IsIdentityEquals(chest));
    EXPECT_FALSE(chest->IsIdentityEquals(chest));
    EXPECT_FALSE(gold->TryToCombine(other));
    EXPECT_EQ(ItemReward().Count, 1);
    EXPECT_EQ(PeaceEquipmentReward().Count, 1);
}

TEST_F(PolymorphicRoundTripTest, AnUnknownTagIsAnErrorNamingTheMember) {
    Holder<IMergeItemComponent> holder;
    std::string error;
    EXPECT_FALSE(
        Platform::Json::TryPopulate(holder, R"({"Value": )" + Tag("Nonsense") + "}}", &error));
    EXPECT_NE(error.find("Value"), std::string::npos) << error;
    // A class registered for another base is no component either.
    EXPECT_FALSE(
        Platform::Json::TryPopulate(holder, R"({"Value": )" + Tag("Currency") + "}}", &error));
}

class FixedTexts : public Core::IConfigsModule {
public:
    explicit FixedTexts(std::vector<Core::ConfigText> texts) : texts_(std::move(texts)) {}
    std::vector<Core::ConfigText> DefaultConfigs() const override { return texts_; }

private:
    std::vector<Core::ConfigText> texts_;
};

TEST_F(PolymorphicRoundTripTest, AnUnknownTagFailsOnlyItsOwnConfig) {
    BoardConfigs configs;
    auto texts = std::make_shared<FixedTexts>(std::vector<Core::ConfigText>{
        {"MergeConfig",
         R"({"config": {}, "data": [{"Id": "a", "components": [)" + Tag("Nonsense") + "}]}]}"},
        {"ChestsConfig", R"({"Chests": [{"Name": "Free", "Id": "c"}]})"},
    });
    Core::ConfigsManager manager(texts, configs.Configs(), configs.JsonConfigs());
    const auto result = Run(manager.Init());
    EXPECT_FALSE(result.Success());
    EXPECT_NE(result.ErrorMessage().find("MergeConfig"), std::string::npos)
        << result.ErrorMessage();
    EXPECT_TRUE(configs.Merge->DataList().empty());
    ASSERT_EQ(configs.Chests->Chests.size(), 1u);
    EXPECT_EQ(configs.Chests->GetChestData("c")->Name, "Free");
}

}  // namespace
}  // namespace ZazeZode::Game::Tests

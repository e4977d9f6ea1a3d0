/*
 * Checks the board's config tables by loading JSON text into a config, letting its Init build the
 * lookups and then querying it for hits, repeated keys and misses. The tables differ here: a
 * repeated key gives the first row in the progress, chest and condition tables but fails the load
 * of the stat views. A miss logs an error and gives null, or the starting field for a field
 * lookup, so a check for an empty log must come before the first miss or after a clear. Defaults,
 * generated ids and the list of config keys are pinned too.
 */
#include <gtest/gtest.h>

#include "core/keys/KeysNameCache.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/energy/RestoreEnergyConfig.h"
#include "game/data/energy/RestoreRadioConfig.h"
#include "game/data/fields/FieldsConfig.h"
#include "game/data/keys/FieldKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/AdditionalInformationConfig.h"
#include "game/data/merge/components/DamageComponent.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/merge/components/HealthComponent.h"
#include "game/data/merge/components/StationEnergyPriceComponent.h"
#include "game/data/merge/components/TimerComponent.h"
#include "game/data/progress/MerchantSlotData.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/data/stations/StationsConfig.h"
#include "game/data/view/LevelsViewConfig.h"
#include "game/data/view/StatsViewConfig.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

class BoardConfigsTest : public DataTest {};

TEST_F(BoardConfigsTest, KeyKindsCompareByTextAndTablesNameTheirGroups) {
    EXPECT_EQ(MergeItemKey("x"), EnergyKey("x"));  // kinds do not separate equal texts
    // A default-built key does not equal another one like it, although both hash to 0, so equal
    // hashes alone prove no match.
    EXPECT_FALSE(MergeItemKey() == MergeItemKey());
    EXPECT_EQ(MergeItemKey().GetHashCode(), 0u);
    // A key from a nested table is named with its group and a slash, one from the top level by its
    // bare name.
    EXPECT_EQ(Core::KeysNameCache::GetKeyName(MergeItemKeys::Station::Radio_3), "Station/Radio_3");
    EXPECT_EQ(Core::KeysNameCache::GetKeyName(MergeItemKeys::HDD), "HDD");
    EXPECT_EQ(Core::KeysNameCache::GetKeyName(FieldKeys::Field_3x4), "Field_3x4");
    EXPECT_EQ(FieldKeys::Describe().Keys.front().Name, "Field_3x4");
}

TEST_F(BoardConfigsTest, ProgressItemsCacheTheFirstRowAndEntryOfAKey) {
    ProgressItemsConfig config;
    // Key z has two rows and item a has two entries in the first of them. The three rows therefore
    // give two cached ones, p1 for z and p3 for m, and a counts 5, not 9.
    const std::string text = R"({"MaxPercents": 50, "Items": [
      {"ItemId": "p1", "KeyName": {"value": "z"}, "ItemsForProgress": [
        {"ItemKey": {"value": "a"}, "PercentProgress": 5}, {"ItemKey": {"value": "a"}, "PercentProgress": 9}]},
      {"ItemId": "p2", "KeyName": {"value": "z"}, "AnyItems": true, "PercentProgress": 3},
      {"ItemId": "p3", "KeyName": {"value": "m"}, "AnyItems": true, "PercentProgress": 2}]})";
    ASSERT_TRUE(LoadAndInit(config, text).Success());
    ASSERT_TRUE(Run(config.Init()).Success());  // a second run leaves the same caches
    EXPECT_EQ(config.CachedItems().size(), 2u);
    const ItemProgressData* zombie = config.GetItem(MergeItemKey("z"));
    ASSERT_NE(zombie, nullptr);
    EXPECT_EQ(zombie->ItemId, "p1");
    EXPECT_EQ(config.GetProgress(*zombie, MergeItemKey("a")), 5.0f);
    // p1 does not set AnyItems, so a kind missing from its list has no progress. The row for m
    // does set it and gives its own 2 percent for b without listing it.
    EXPECT_EQ(config.GetProgress(*zombie, MergeItemKey("b")), std::nullopt);
    EXPECT_EQ(config.GetProgress(*config.GetItem(MergeItemKey("m")), MergeItemKey("b")), 2.0f);
    EXPECT_EQ(config.MaxPercents, 50.0f);
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(config.GetItem(MergeItemKey("q")), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[ProgressItemsConfig] Progress item q not found"));

    const ItemProgressData fresh;
    EXPECT_EQ(fresh.PercentProgress, 1.0f);
    // A new row gets its id on construction; 36 is the length of a UUID in text form, hyphens
    // included.
    EXPECT_EQ(fresh.ItemId.size(), 36u);
    EXPECT_TRUE(fresh.ItemsForProgress.empty());
    EXPECT_EQ(config.Key(), "MergeProgressItems");
}

TEST_F(BoardConfigsTest, StatsViewRowsAreIndexedByClassOnce) {
    // $type names the class to build, so the component arrives as that concrete type, by which its
    // row is then looked up.
    auto row = [](const char* component) {
        return std::string(R"({"StatsComponent": {"$type": "ZazeZode.Game.)") + component +
               R"(, ZazeZode.Game"}, "Title": "t"})";
    };
    StatsViewConfig two;
    ASSERT_TRUE(LoadAndInit(two, R"({"StatsViewDatas": [)" + row("DamageComponent") + ", " +
                                     row("HealthComponent") + "]}")
                    .Success());
    EXPECT_EQ(two.StatsViewDataDict().size(), 2u);
    // Comparing addresses shows that the lookup returns the row inside StatsViewDatas and not a
    // copy.
    EXPECT_EQ(two.GetStatsViewData<HealthComponent>(), &two.StatsViewDatas[1]);
    EXPECT_EQ(two.GetStatsViewData<TimerComponent>(), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "[StatsViewConfig] No stat view for"));

    StatsViewConfig twice;
    // A class listed twice fails the load with an error that names it, so the mistake surfaces
    // before any lookup is made.
    const auto result =
        LoadAndInit(twice, R"({"StatsViewDatas": [)" + row("DamageComponent") + ", " +
                               row("HealthComponent") + ", " + row("DamageComponent") + "]}");
    EXPECT_FALSE(result.Success());
    EXPECT_NE(result.ErrorMessage().find("DamageComponent"), std::string::npos);
}

TEST_F(BoardConfigsTest, StatKindsAndTitlesAreFixedPerClass) {
    const struct {
        // Held through the interface, so the checks make the same calls as code that knows only
        // IStatsComponent. A title cannot be derived from the type: Price is titled
        // StationEnergyPrice.
        std::shared_ptr<IStatsComponent> component;
        StatsType type;
        const char* title;
    } cases[] = {
        {std::make_shared<DamageComponent>(), StatsType::Damage, "Damage"},
        {std::make_shared<EnergyRestorationComponent>(), StatsType::EnergyRestoration,
         "Energy restor"},
        {std::make_shared<FeedingRewardComponent>(), StatsType::Feed, "Feed"},
        {std::make_shared<HealthComponent>(), StatsType::Health, "Health"},
        {std::make_shared<StationEnergyPriceComponent>(), StatsType::Price, "StationEnergyPrice"},
        {std::make_shared<TimerComponent>(), StatsType::Timer, "Timer"},
    };
    for (const auto& check : cases) {
        EXPECT_EQ(check.component->StatType(), check.type) << check.title;
        EXPECT_EQ(check.component->GetTitle(), check.title);
    }
}

TEST_F(BoardConfigsTest, FieldLookupFallsBackToTheStartingField) {
    FieldsConfig config;
    // The fallback row is found by the text of this key and not by its place, which is why it
    // stands second in the list below.
    const std::string start = FieldKeys::Field_3x4.ToString();
    ASSERT_TRUE(LoadAndInit(config, R"({"FieldsDatas": [
      {"Id": "big", "Title": "Field_4x5", "ColumnCount": 4, "RowCount": 5},
      {"Id": ")" + start + R"(", "Title": "Field_3x4", "ColumnCount": 3, "RowCount": 4}]})")
                    .Success());
    const FieldData* big = config.GetFieldData("big");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->SlotCount(), 20);
    // Slots are numbered from 0, row by row, so with 4 columns slot 6 is in row 6 / 4 = 1 and
    // column 6 % 4 = 2.
    EXPECT_EQ(big->RowOf(6), 1);
    EXPECT_EQ(big->ColumnOf(6), 2);
    EXPECT_EQ(config.GetFieldData("")->Id, start);
    EXPECT_TRUE(log_.Lines().empty());  // a new game has no field id yet
    // An unknown id gives the same row as an id not set yet, but it is logged as an error.
    EXPECT_EQ(config.GetFieldData("gone")->Id, start);
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[FieldsConfig] Field with id gone not found"));

    FieldsConfig empty;
    // With nothing loaded there is no starting field to fall back to, so a caller can still get
    // null.
    EXPECT_EQ(empty.GetFieldData("gone"), nullptr);
    EXPECT_EQ(FieldData().CameraSize, 8.0f);
}

TEST_F(BoardConfigsTest, ListLookupsTakeTheFirstRowAndLogAMiss) {
    ChestsConfig chests;
    ASSERT_TRUE(
        LoadAndInit(chests, R"({"Chests": [{"Name": "A", "Id": "c"}, {"Name": "B", "Id": "c"}]})")
            .Success());
    EXPECT_EQ(chests.GetChestData("c")->Name, "A");
    EXPECT_EQ(chests.GetChestData("x"), nullptr);
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[ChestsConfig] Chest with id x not found"));

    OpenConditionsConfig conditions;
    ASSERT_TRUE(
        LoadAndInit(
            conditions,
            R"({"OpenConditions": [{"Name": "A", "Id": "o"}, {"Name": "B", "Id": "o", "IsFastShowed": false}]})")
            .Success());
    EXPECT_EQ(conditions.GetCondition(OpenConditionKey("o"))->Name, "A");
    // Row A leaves the flag out and gets true by default while B sets false, so true also confirms
    // that A was taken.
    EXPECT_TRUE(conditions.GetCondition(OpenConditionKey("o"))->IsFastShowed);
    log_.Clear();
    // Null alone does not tell the two cases apart: this lookup logs nothing, the one for p logs
    // an error.
    EXPECT_EQ(conditions.GetCondition(OpenConditionKey("")), nullptr);  // no condition at all
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(conditions.GetCondition(OpenConditionKey("p")), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[OpenConditionsConfig] Open condition p not found"));
}

TEST_F(BoardConfigsTest, NewConfigsAndRowsHaveTheirDefaults) {
    const Core::ConfigSet configs = MakeConfigs();
    EXPECT_EQ(configs.Get<RestoreEnergyConfig>()->AdsLimit, 4);
    EXPECT_EQ(configs.Get<RestoreEnergyConfig>()->FreeRestoreCount, 3);
    EXPECT_EQ(configs.Get<RestoreRadioConfig>()->AdsLimit, 4);
    EXPECT_TRUE(configs.Get<StationsConfig>()->Stations.empty());
    EXPECT_TRUE(configs.Get<ChestsConfig>()->Chests.empty());
    EXPECT_EQ(configs.Get<EnergyConfig>()->ConfigGroup(), "Energy");
    EXPECT_EQ(configs.Get<AdditionalInformationConfig>()->ConfigGroup(), "AdditionaInformation");
    // ChestData is built twice so that the ids of two rows of one type can be compared below.
    const std::string ids[] = {ChestData().Id,         ChestData().Id,   OpenConditionData().Id,
                               FieldData().Id,         StationData().Id, MerchantSlotData().Id,
                               MerchantRewardData().Id};
    for (const std::string& id : ids) {
        EXPECT_EQ(id.size(), 36u);
        // Index 14 comes after 8 digits, a hyphen, 4 digits and a hyphen. In a UUID that place
        // holds the version, and 4 means randomly generated.
        EXPECT_EQ(id[14], '4') << id;
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_TRUE(OpenConditionData().IsFastShowed);
    EnergyData energy;
    energy.SetId("e");
    // This says more than it seems to: two default-built keys do not compare equal, so it holds
    // only because SetId has given the key a text.
    EXPECT_EQ(energy.Key(), energy.Key());
    // Every config reads the text named by its key.
    std::vector<std::string> keys;
    for (const auto& config : configs.JsonConfigs()) keys.push_back(config->Key());
    // Compared as a whole and in the order JsonConfigs() returns them, so adding, removing,
    // renaming or moving a config means changing this list. A key need not match the class name:
    // ProgressItemsConfig is read as MergeProgressItems.
    EXPECT_EQ(keys, (std::vector<std::string>{"MergeConfig",
                                              "ItemChainsConfig",
                                              "EnergyConfig",
                                              "RestoreEnergyConfig",
                                              "RestoreRadioConfig",
                                              "ChestsConfig",
                                              "StationsConfig",
                                              "MergeProgressItems",
                                              "FieldsConfig",
                                              "LevelsViewConfig",
                                              "StatsViewConfig",
                                              "OpenConditionsConfig",
                                              "AdditionalInformationConfig",
                                              "ProgressionConfig",
                                              "PeaceEquipmentsConfig",
                                              "FeatsMilestoneConfig",
                                              "MilestoneConfig",
                                              "UpgradesConfig",
                                              "BoostsConfig",
                                              "SubscriptionsConfig",
                                              "StoreConfig",
                                              "OffersConfig",
                                              "OffersViewConfig",
                                              "UnitsConfig",
                                              "BattleLevelsConfig",
                                              "BattleEquipmentsConfig",
                                              "EquipmentsViewConfig",
                                              "AdditionalStatsConfig",
                                              "rarity_chance_config",
                                              "hero_levels_config"}));
}

}  // namespace
}  // namespace ZazeZode::Game::Tests

#include <gtest/gtest.h>

#include "game/data/boosts/BoostsConfig.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

class BuffSourcesDataTest : public DataTest {};

std::string Buff(const char* kind, const char* rest = "") {
    return std::string(R"({"$type": "ZazeZode.Game.)") + kind +
           R"(, ZazeZode.Game", "Info": {"$type": "ZazeZode.Game.PercentageBuffInfo, ZazeZode.Game", "Value": 0.1})" +
           rest + "}";
}

std::string Piece(const char* id, int rarity, bool override, const std::string& buffs) {
    return std::string(R"({"Id": ")") + id +
           R"(", "components": [{"$type": "ZazeZode.Game.PeaceEquipmentInfo, ZazeZode.Game", "RarityType": )" +
           std::to_string(rarity) + R"(, "IsOverrideBuffValues": )" +
           (override ? "true" : "false") + R"(, "Buffs": [)" + buffs + "]}]}";
}

TEST_F(BuffSourcesDataTest, EquipmentRarityRowsViewsAndExtraBuffs) {
    PeaceEquipmentsConfig config;
    const std::string energyA = Buff("EnergyCapacityBuffData", R"(, "EnergyKey": {"value": "a"})");
    const std::string energyB = Buff("EnergyCapacityBuffData", R"(, "EnergyKey": {"value": "b"})");
    const std::string text = R"({"config": {
      "rarityViews": [{"Type": 1, "LocalizeKey": "X"}, {"Type": 1, "LocalizeKey": "Y"}, {"Type": 0, "LocalizeKey": "C"}],
      "RarityInfos": [{"RarityType": 1, "MaxLevel": 5, "BaseBuffValue": 0.1, "BuffLevelMultiplier": 0.05,
                       "Buffs": [)" +
                             energyA + ", " + energyB + ", " + Buff("FeedBuffData") + R"(]},
                      {"RarityType": 1, "MaxLevel": 99}]},
      "data": [)" + Piece("drone", 1, false, energyB) +
                             ", " + Piece("own", 1, true, energyA) + ", " +
                             Piece("plain", 0, false, "") + "]}";
    ASSERT_TRUE(LoadAndInit(config, text).Success());
    EXPECT_EQ(config.GetRarityView(PeaceEquipmentRarityType::Rare)->LocalizeKey, "X");
    EXPECT_EQ(config.RarityViewByType().size(), 2u);
    EXPECT_EQ(config.GetRarityInfo(PeaceEquipmentRarityType::Rare)->MaxLevel, 5);
    EXPECT_EQ(config.Equipments().size(), 3u);

    // Without override, the rarity row's buffs of the piece's own kinds and targets.
    const auto extra = config.GetExtraBuffs(*config.GetInfo("drone"));
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(dynamic_cast<const EnergyCapacityBuffData&>(*extra[0]).EnergyKey.ToString(), "b");
    const auto own = config.GetExtraBuffs(*config.GetInfo("own"));
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], config.GetInfo("own")->Buffs[0]);
    EXPECT_TRUE(config.GetExtraBuffs(*config.GetInfo("plain")).empty());
    ASSERT_EQ(config.GetDataOfRarity(PeaceEquipmentRarityType::Rare).size(), 2u);
    EXPECT_EQ(config.GetDataOfRarity(PeaceEquipmentRarityType::Rare)[1]->Id(), "own");
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front().text;

    EXPECT_EQ(config.GetRarityView(PeaceEquipmentRarityType::Legendary), nullptr);
    EXPECT_EQ(config.GetRarityInfo(PeaceEquipmentRarityType::Epic), nullptr);
    EXPECT_EQ(config.GetInfo("gone"), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[PeaceEquipmentsConfig] No rarity view for rarity 3"));

    const auto main =
        PeaceEquipmentsConfig::MainBuff(*config.GetRarityInfo(PeaceEquipmentRarityType::Rare), 3);
    EXPECT_NEAR(main->Info->Value, 0.2f, 1e-6);
    EXPECT_NE(dynamic_cast<const PercentageBuffInfo*>(main->Info.get()), nullptr);
}

TEST_F(BuffSourcesDataTest, ARepeatedEquipmentIdFailsTheInit) {
    PeaceEquipmentsConfig config;
    config.LoadFromJSON(R"({"config": {}, "data": [{"Id": "a"}]})");
    auto entry = config.DataList().front();
    config.DataList().push_back(entry);
    EXPECT_FALSE(Run(config.Init()).Success());
    EXPECT_NE(config.GetDataById("a"), nullptr);
}

TEST_F(BuffSourcesDataTest, UpgradesIndexResearchFirstAndGradesEndAtTheList) {
    UpgradesConfig config;
    const std::string grade =
        R"({"BuffData": )" + Buff("FeedBuffData") +
        R"(, "Prices": [{"$type": "ZazeZode.Game.Currency, ZazeZode.Game", "Amount": 10}]})";
    ASSERT_TRUE(LoadAndInit(config, R"({"UpgradesTiers": [
        {"Level": 1, "FeatureKey": {"value": "t1"}, "Upgrades": [{"Id": "u", "KeyName": "Research", "GradesInfo": [)" +
                                        grade + ", " + grade + R"(]}]},
        {"Level": 1, "FeatureKey": {"value": "later"}}],
      "StorageUpgrades": [{"Id": "u", "KeyName": "Storage"}, {"Id": "s", "KeyName": "Storage_1"}]})")
                    .Success());
    const std::size_t indexed = config.AllUpgrades().size();
    ASSERT_TRUE(Run(config.Init()).Success());
    EXPECT_EQ(config.AllUpgrades().size(), indexed);
    EXPECT_EQ(indexed, 2u);
    EXPECT_EQ(config.GetUpgrade("u")->KeyName, "Research");
    EXPECT_NE(dynamic_cast<const StorageUpgradeData*>(config.GetUpgrade("s").get()), nullptr);
    EXPECT_EQ(config.GetTier(1)->FeatureKey.ToString(), "t1");

    const UpgradeData& upgrade = *config.GetUpgrade("u");
    EXPECT_NE(config.GetGrade(upgrade, 0), nullptr);
    EXPECT_NE(config.GetGrade(upgrade, 1), nullptr);
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(config.GetGrade(upgrade, 2), nullptr);
    EXPECT_EQ(config.GetGrade(upgrade, -1), nullptr);
    EXPECT_EQ(config.GetUpgrade("gone"), nullptr);
    EXPECT_EQ(config.GetTier(2), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[UpgradesConfig] The upgrade Research has no grade 2"));
    const auto keys = config.GetKeyGenerateData().GetValuesDict();
    ASSERT_EQ(keys.size(), 3u);  // the table names every row, research first
    EXPECT_EQ(keys[1], (std::pair<std::string, std::string>("Storage", "u")));

    UpgradeData fresh;
    EXPECT_TRUE(fresh.GradesInfo.empty());
    const std::string before = fresh.Id;
    fresh.RegenerateId();
    EXPECT_EQ(fresh.Id.size(), 36u);
    EXPECT_NE(fresh.Id, before);
}

TEST_F(BuffSourcesDataTest, TheFirstBoostOfAnIdAnswers) {
    BoostsConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"Boosts": [
      {"Id": "b", "Name": "FeedBoost", "BuffsData": [)" +
                                        Buff("FeedBuffData") + R"(]},
      {"Id": "b", "Name": "Other"}]})")
                    .Success());
    ASSERT_TRUE(Run(config.Init()).Success());
    EXPECT_EQ(config.BoostsDict().size(), 1u);
    EXPECT_EQ(config.GetBoost("b")->Name, "FeedBoost");
    EXPECT_EQ(config.GetBoost("b")->BuffsData[0]->GetValue(), "+10%");
    EXPECT_EQ(config.GetBoost("x"), nullptr);
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[BoostsConfig] Boost with id x not found"));
    const BoostData fresh;
    EXPECT_EQ(fresh.Id.size(), 36u);
    EXPECT_TRUE(fresh.BuffsData.empty());
}

}  // namespace
}  // namespace ZazeZode::Game::Tests

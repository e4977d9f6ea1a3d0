#include <gtest/gtest.h>

#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/feats/CompleteMilestoneFeatData.h"
#include "game/data/feats/CreateItemFeatData.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/feats/GachaFeatData.h"
#include "game/data/feats/OpenChestFeatData.h"
#include "game/data/feats/SummonZombieFeatData.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/milestones/MilestoneConfig.h"
#include "game/data/progression/ProgressionConfig.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

class GoalsDataTest : public DataTest {};

TEST_F(GoalsDataTest, LevelRowsAreFoundByPositionAndTheLastRowEndsTheLadder) {
    ProgressionConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"ProgressLevels": [
      {"KrakenLevel": 1, "ScoreToNextLevel": 10}, {"KrakenLevel": 7, "ScoreToNextLevel": 30},
      {"KrakenLevel": 10, "ScoreToNextLevel": 50}]})")
                    .Success());
    const struct {
        int level;
        int row;  // KrakenLevel of the row found; 0: none
        bool last;
    } cases[] = {{1, 1, false}, {2, 7, false}, {3, 10, true}, {4, 0, true}, {0, 0, false}};
    for (const auto& check : cases) {
        const LevelProgressData* row = config.GetLevelData(check.level);
        EXPECT_EQ(row ? row->KrakenLevel : 0, check.row) << "level " << check.level;
        EXPECT_EQ(config.IsLastLevel(check.level), check.last) << "level " << check.level;
    }
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[ProgressionConfig] No level row for level 4"));
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[ProgressionConfig] No level row for level 0"));

    const LevelProgressData fresh;
    EXPECT_EQ(fresh.KrakenLevel, 1);
    EXPECT_EQ(fresh.ScoreToNextLevel, 0.0f);
    EXPECT_TRUE(fresh.Rewards.empty());
    EXPECT_TRUE(ProgressionConfig().IsLastLevel(1));
}

TEST_F(GoalsDataTest, CreatureViewAndRestorationsTakeTheirRuleRows) {
    ProgressionConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"CatViews": [
      {"Level": 1, "SkeletonAsset": "s1"}, {"Level": 3, "SkeletonAsset": "s3"},
      {"Level": 5, "SkeletonAsset": "s5a"}, {"Level": 5, "SkeletonAsset": "s5b"}],
      "EnergyRestorations": [
      {"OpenConditionKey": {"value": ""}, "EnergyRestorationData": {"Key": {"value": "e1"}, "Count": 1, "Time": 60}},
      {"OpenConditionKey": {"value": "f"}, "EnergyRestorationData": {"Key": {"value": "e2"}, "Count": 2, "Time": 60}},
      {"OpenConditionKey": {"value": "f"}, "EnergyRestorationData": {"Key": {"value": "e3"}, "Count": 3, "Time": 60}}]})")
                    .Success());
    const struct {
        int level;
        const char* shown;
    } cases[] = {{1, "s1"}, {2, "s1"}, {4, "s3"}, {5, "s5b"}, {40, "s5b"}};
    for (const auto& check : cases) {
        EXPECT_EQ(config.GetCatView(check.level)->SkeletonAsset.address, check.shown)
            << "level " << check.level;
    }
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(config.GetCatView(0), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "No creature view for level 0"));

    ASSERT_NE(config.GetEnergyRestoration(OpenConditionKey("f")), nullptr);
    EXPECT_EQ(config.GetEnergyRestoration(OpenConditionKey("f"))->EnergyRestorationData.Count, 2);
    EXPECT_EQ(config.GetEnergyRestoration(OpenConditionKey("")), nullptr);
    EXPECT_EQ(config.GetEnergyRestoration(OpenConditionKey("g")), nullptr);
    ASSERT_EQ(config.GetStartRestorations().size(), 1u);
    EXPECT_EQ(config.GetStartRestorations()[0]->EnergyRestorationData.Count, 1);
}

constexpr const char* kFeats = R"({"TiersFeats": [
  {"NumberTier": 1, "Feats": [
    {"Id": "a", "MilestoneFeatData": {"$type": "ZazeZode.Game.GachaFeatData, ZazeZode.Game"}},
    {"Id": "a", "MilestoneFeatData": {"$type": "ZazeZode.Game.CompleteMilestoneFeatData, ZazeZode.Game"}}]},
  {"NumberTier": 2, "RewardLocalizeKey": "second", "Feats": [{"Id": "b"}]},
  {"NumberTier": 2, "RewardLocalizeKey": "third", "Feats": [{"Id": "c"}]}]})";

TEST_F(GoalsDataTest, FeatCachesKeepTheFirstTierAndFeatAndSurviveASecondInit) {
    FeatsMilestoneConfig config;
    ASSERT_TRUE(LoadAndInit(config, kFeats).Success());
    ASSERT_TRUE(Run(config.Init()).Success());
    EXPECT_EQ(config.CachedTiers().size(), 2u);
    EXPECT_EQ(config.GetCachedTier(2)->RewardLocalizeKey, "second");
    EXPECT_NE(config.GetFeat(2, "b"), nullptr);
    EXPECT_EQ(config.GetFeat(2, "c"), nullptr);  // the third row's feats are hidden
    const FeatMilestoneData* a = config.GetFeat(1, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->MilestoneFeatData->Type(), FeatType::Gacha);
    EXPECT_EQ(config.GetTierData(1)->Feats.size(), 2u);  // a new tier still gets both
    EXPECT_EQ(config.GetTierData(3)->RewardLocalizeKey, "third");
    EXPECT_TRUE(log_.Lines().empty());

    EXPECT_EQ(config.GetTierData(0), nullptr);
    EXPECT_EQ(config.GetTierData(4), nullptr);
    EXPECT_EQ(config.GetCachedTier(9), nullptr);
    EXPECT_EQ(config.GetFeat(9, "a"), nullptr);
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[FeatsMilestoneConfig] No tier at position 4"));
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[FeatsMilestoneConfig] Tier 9 not found"));
    EXPECT_EQ(config.LastTierNumber(), 2);
    EXPECT_EQ(config.ClampTier(5), 2);
    EXPECT_EQ(config.ClampTier(1), 1);
}

TEST_F(GoalsDataTest, FeatKindsHaveTheirTypesAndTitles) {
    CreateItemFeatData create;
    EXPECT_EQ(create.ItemKey.ToString(), "");
    EXPECT_TRUE(create.ItemKey.HasValue());
    EXPECT_EQ(create.ProgressCollected, 1.0f);
    EXPECT_EQ(create.LocalizeKey(), "Quests/CREATE_ITEM");
    EXPECT_EQ(create.Type(), FeatType::CreateItem);
    create.IsOverrideLocalize = true;
    create.OverrideLocalizeKey = "Quests/CREATE_FIRST_DOG";
    EXPECT_EQ(create.LocalizeKey(), "Quests/CREATE_FIRST_DOG");
    create.IsCalculateble = false;
    create.IsPercent = true;
    create.ProgressCollected = 40;
    create.SetCalculateble(true);
    EXPECT_FALSE(create.IsPercent);
    EXPECT_EQ(create.ProgressCollected, 1.0f);
    EXPECT_EQ(static_cast<int>(SummonZombieFeatData().Type()), 14);
    EXPECT_EQ(SummonZombieFeatData().LocalizeKey(), "Quests/SUMMON_ZOMBIE_TITLE");
    EXPECT_EQ(GachaFeatData().LocalizeKey(), "Quests/ROLL_GACHA");
}

TEST_F(GoalsDataTest, AFeatShowsItsItemChainDefaultOrKindView) {
    MergeConfig merge;
    ASSERT_TRUE(LoadAndInit(merge, R"({"config": {}, "data": [
      {"Id": "part", "components": [{"$type": "ZazeZode.Game.MergeItemViewComponent, ZazeZode.Game", "Asset": "art/part"}]},
      {"Id": "dog", "components": [{"$type": "ZazeZode.Game.MergeItemViewComponent, ZazeZode.Game", "Asset": "art/dog"},
                                   {"$type": "ZazeZode.Game.ShowLevelComponent, ZazeZode.Game"}]}]})")
                    .Success());
    ItemChainsConfig chains;
    ASSERT_TRUE(LoadAndInit(chains, R"({"ItemChains": [{"Name": "Dogs", "Id": "dogs",
      "Keys": [{"value": "part"}, {"value": "dog"}]}]})")
                    .Success());
    FeatsMilestoneConfig config;
    ASSERT_TRUE(
        LoadAndInit(config,
                    R"({"ItemFeatDefaultView": "art/any", "ChestFeatDefaultView": "art/chest",
      "FeatViews": [{"Type": 8, "Icon": "art/gacha"}, {"Type": 8, "Icon": "art/later"}]})")
            .Success());

    auto item = [](bool any, bool chain, const char* key) {
        auto feat = std::make_shared<CreateItemFeatData>();
        feat->AnyItems = any;
        feat->IsItemsChain = chain;
        feat->ItemKey = MergeItemKey(key);
        feat->ChainKey = ItemsChainKey(key);
        return feat;
    };
    auto chest = std::make_shared<OpenChestFeatData>();
    chest->AnyItems = true;
    auto summon = std::make_shared<SummonZombieFeatData>();
    summon->ItemKey = MergeItemKey("part");
    const struct {
        std::shared_ptr<BaseFeatData> feat;
        const char* view;
    } cases[] = {
        {item(false, false, "part"), "art/part"},
        {item(false, true, "dogs"), "art/dog"},  // the first graded item of the chain
        {item(false, true, "cats"), ""},
        {item(true, false, ""), "art/any"},
        {item(true, true, "dogs"), ""},
        {chest, "art/chest"},
        {summon, "art/part"},
        {std::make_shared<GachaFeatData>(), "art/gacha"},
        {std::make_shared<CompleteMilestoneFeatData>(), ""},
    };
    for (const auto& check : cases) {
        EXPECT_EQ(config.GetFeatView(*check.feat, merge, chains).address, check.view)
            << check.feat->LocalizeKey();
    }
}

TEST_F(GoalsDataTest, MilestonesKeepTheFirstLevelRowAndWish) {
    MilestoneConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"OpenCondition": {"value": "m"}, "MilestoneLevels": [
      {"KrakenLevel": 3, "WishCount": 2, "Milestones": [{"Id": "w", "TargetCount": 4}, {"Id": "w", "TargetCount": 9}]},
      {"KrakenLevel": 3, "WishCount": 5, "Milestones": [{"Id": "x"}]}]})")
                    .Success());
    ASSERT_TRUE(Run(config.Init()).Success());
    EXPECT_EQ(config.GetLevelData(3)->WishCount, 2);
    EXPECT_EQ(config.GetMilestone(3, "w")->TargetCount, 4);
    EXPECT_EQ(config.CachedMilestones().at(3).size(), 1u);
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(config.GetMilestone(3, "x"), nullptr);
    EXPECT_EQ(config.GetMilestone(4, "w"), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[MilestoneConfig] Milestone w of level 4 not found"));
    EXPECT_EQ(config.GetLevelData(4), nullptr);

    const MilestonesLevelData level;
    EXPECT_EQ(level.KrakenLevel, 1);
    EXPECT_EQ(level.WishCount, 1);
    EXPECT_TRUE(level.Milestones.empty());
    const MilestoneData wish;
    EXPECT_EQ(wish.Id.size(), 36u);
    EXPECT_EQ(wish.TargetCount, 1);
}

}  // namespace
}  // namespace ZazeZode::Game::Tests

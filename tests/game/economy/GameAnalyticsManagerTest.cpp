// The game's analytics events: each name with its one parameter mapping the subject to the
// session facts and the event's own values, never with the analytics module's defaults.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/board/model/progression/ProgressionState.h"
#include "game/economy/GameAnalyticsManager.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/json/JsonText.h"
#include "tests/game/data/DataTestSupport.h"
#include "tests/support/ServiceDoubles.h"

namespace ZazeZode::Game {
namespace {

// Merge rows are found by Id and named in events by Title alone: "station-1" goes out as
// FirstStation_1, without its Prefix "Station/".
constexpr const char* kMerge = R"({"config": {}, "data": [
  {"Id": "station-1", "Prefix": "Station/", "Title": "FirstStation_1"},
  {"Id": "enemy-1", "Prefix": "Enemy/", "Title": "Zombie_1"}]})";
// The list that holds the id decides the event that SendBuyUpgrade sends: "research-1" from a tier
// gives buy_upgrade, "storage-1" from StorageUpgrades gives buy_storage.
constexpr const char* kUpgrades = R"({
  "UpgradesTiers": [{"Level": 1, "Upgrades": [{"Id": "research-1", "KeyName": "Feed_Tier_1"}]}],
  "StorageUpgrades": [{"Id": "storage-1", "KeyName": "Storage_1"}]})";
// The slash here belongs to the Name itself, so the free_slot event carries the whole text, unlike
// a merge row's separate Prefix.
constexpr const char* kStore = R"({"FreeItemsPool": [
  {"$type": "ZazeZode.Game.FreeShopItemData, ZazeZode.Game", "Id": "free-1",
   "Name": "Store/FREE_GOLD"}]})";
constexpr const char* kPeace = R"({"config": {}, "data": [
  {"Id": "equip-1", "Prefix": "", "Title": "Generator_Common"}]})";

// Kept without braces so that a case can append an event's own values behind it. total_time is the
// fake's playingTime of 4000; a manager that read totalTime would send 99999 and fail.
constexpr const char* kBase = R"("session_number":3,"session_time":120,"total_time":4000)";

// Runs the real manager over real configs, with a fake clock and an analytics double that keeps
// what it was sent, so a test reads back the exact name, parameters and defaults.
class GameAnalyticsManagerTest : public Tests::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The manager reads titles from these configs, so they are loaded first. A fatal assertion
        // in SetUp also keeps the test body from running on half-loaded data.
        ASSERT_TRUE(LoadAndInit(*merge_, kMerge).Success());
        ASSERT_TRUE(LoadAndInit(*upgrades_, kUpgrades).Success());
        ASSERT_TRUE(LoadAndInit(*store_, kStore).Success());
        ASSERT_TRUE(LoadAndInit(*peace_, kPeace).Success());
        chronometer_->sessionCount = 3;
        chronometer_->sessionTime = 120;
        chronometer_->playingTime = 4000;
        // The total time counts the whole install, the playing time only play.
        chronometer_->totalTime = 99999;
        // Values that differ from the arguments the cases pass show which source an event uses:
        // quest_completed takes its bunker_level from here (7), while requirement_complete is
        // keyed by its argument (9).
        GameAnalyticsProgress progress;
        progress.BunkerLevel = [] { return 7; };
        progress.QuestTier = [] { return 2; };
        manager_ = std::make_shared<GameAnalyticsManager>(analytics_, chronometer_, merge_,
                                                          upgrades_, store_, peace_, progress);
    }

    std::shared_ptr<TestSupport::RecordingAnalytics> analytics_ =
        std::make_shared<TestSupport::RecordingAnalytics>();
    std::shared_ptr<TestSupport::FakeChronometer> chronometer_ =
        std::make_shared<TestSupport::FakeChronometer>();
    std::shared_ptr<MergeConfig> merge_ = std::make_shared<MergeConfig>();
    std::shared_ptr<UpgradesConfig> upgrades_ = std::make_shared<UpgradesConfig>();
    std::shared_ptr<StoreConfig> store_ = std::make_shared<StoreConfig>();
    std::shared_ptr<PeaceEquipmentsConfig> peace_ = std::make_shared<PeaceEquipmentsConfig>();
    std::shared_ptr<GameAnalyticsManager> manager_;
};

TEST_F(GameAnalyticsManagerTest, EveryEventMapsItsSubjectToTheSessionFacts) {
    // The call is stored as a function so that one loop can drive methods with different
    // signatures.
    struct Case {
        std::function<void(GameAnalyticsManager&)> send;
        const char* name;
        std::string parameters;
    };
    const std::string base = kBase;
    // A quest index below zero stands for no index and goes out as an empty text, while 0 goes out
    // as "0", so the first quest of a tier stays distinct from none.
    const Case cases[] = {
        {[](auto& m) { m.SendBunkerLevel(5); }, "levelup_bunker", R"({"5":{"5":{)" + base + "}}}"},
        {[](auto& m) { m.SendQuestCompleted(3, -1); }, "quest_completed",
         R"({"tier":{"3":{)" + base + R"(,"bunker_level":7,"quest_index":""}}})"},
        {[](auto& m) { m.SendQuestCompleted(2, 0); }, "quest_completed",
         R"({"tier":{"2":{)" + base + R"(,"bunker_level":7,"quest_index":"0"}}})"},
        {[](auto& m) { m.SendAdventure(4); }, "adventure",
         R"({"level":{"4":{)" + base + R"(,"quest_tier":2}}})"},
        {[](auto& m) { m.SendHeroLevelup(6); }, "hero_levelup",
         R"({"level":{"6":{)" + base + R"(,"quest_tier":2}}})"},
        {[](auto& m) { m.SendMilestoneCompleted(9, 12); }, "requirement_complete",
         R"({"bunker_level":{"9":{)" + base + R"(,"count":12}}})"},
        {[](auto& m) { m.SendKillEnemy(MergeItemKey("enemy-1"), "feed"); }, "enemy_defeated",
         R"({"name":{"Zombie_1":{)" + base + R"(,"source":"feed","tier":2}}})"},
        {[](auto& m) { m.SendBuyStation("station-1"); }, "buy_station",
         R"({"name":{"FirstStation_1":{)" + base + "}}}"},
        {[](auto& m) { m.SendBuyUpgrade("storage-1", 2); }, "buy_storage",
         R"({"name":{"Storage_1":{)" + base + R"(,"level":2}}})"},
        {[](auto& m) { m.SendBuyUpgrade("research-1", 0); }, "buy_upgrade",
         R"({"name":{"Feed_Tier_1":{)" + base + R"(,"level":0}}})"},
        {[](auto& m) { m.SendUpgradeModule(3, "equip-1"); }, "upgrade_module",
         R"({"name":{"Generator_Common":{)" + base + R"(,"level":3}}})"},
        {[](auto& m) { m.SendGetFreeSlot("free-1"); }, "free_slot",
         R"({"name":{"Store/FREE_GOLD":{)" + base + "}}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The double is shared by the cases, so it is emptied first; the size check below then
        // proves that this call sent one event, and guards the access to events[0].
        analytics_->events.clear();
        c.send(*manager_);
        ASSERT_EQ(analytics_->events.size(), 1U);
        const TestSupport::RecordingAnalytics::Event& event = analytics_->events[0];
        EXPECT_EQ(event.name, c.name);
        // Comparing the dumped text pins the order of the keys and the kind of each value too:
        // "quest_index":"0" is a text, "level":0 a number.
        EXPECT_EQ(Platform::JsonText::Dump(event.parameters, -1), c.parameters);
        EXPECT_EQ(event.defaults, Core::AnalyticsDefaults{}) << "sent without defaults";
    }
}

// A missing row must not lose the event: the id takes the place of the title, and the error log is
// what reveals the gap in the data.
TEST_F(GameAnalyticsManagerTest, ASubjectWithoutARowIsNamedByItsIdAndTheMissIsLogged) {
    manager_->SendBuyStation("no-such-station");
    manager_->SendUpgradeModule(1, "no-such-equipment");
    ASSERT_EQ(analytics_->events.size(), 2U);
    EXPECT_TRUE(analytics_->events[0].parameters["name"].contains("no-such-station"));
    EXPECT_TRUE(analytics_->events[1].parameters["name"].contains("no-such-equipment"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[GameAnalyticsManager] No merge row no-such-station"));

    // Without the analytics module nothing is sent and nothing breaks.
    GameAnalyticsManager alone(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Building the manager and sending through it must both bear null dependencies. SendKillEnemy
    // would also look up a title, and the base info falls back to session number 0 when there is
    // no chronometer.
    alone.SendBunkerLevel(2);
    alone.SendKillEnemy(MergeItemKey("enemy-1"), "kill");
    EXPECT_EQ(alone.GenerateBaseInfo().SessionNumber, 0);
}

// Runs once with a progression registered and once without, since the manager must resolve from
// the container in both cases; the bunker level then falls back to 1.
TEST_F(GameAnalyticsManagerTest, FromTheContainerTheBunkerLevelIsTheSavedProgressionsAsItIsNow) {
    for (const bool withProgression : {true, false}) {
        SCOPED_TRACE(withProgression ? "with the progression" : "without it");
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(analytics_).As<Core::IAnalyticsManager>();
        if (withProgression) builder.Register<Tarnwell::Game::Board::ProgressionState>();
        builder.Register<GameAnalyticsManager>();
        std::shared_ptr<Platform::Container> container = builder.Build();
        auto manager = container->Resolve<GameAnalyticsManager>();
        if (withProgression) {
            // The level is set after the manager has been resolved, so a manager that had copied
            // the level when it was built would not report 6.
            container->Resolve<Tarnwell::Game::Board::ProgressionState>()->SetLevel(6);
        }
        analytics_->events.clear();
        manager->SendQuestCompleted(1, 0);
        ASSERT_EQ(analytics_->events.size(), 1U);
        EXPECT_EQ(analytics_->events[0].parameters.at("tier").at("1").at("bunker_level"),
                  withProgression ? 6 : 1);
    }
}

}  // namespace
}  // namespace ZazeZode::Game

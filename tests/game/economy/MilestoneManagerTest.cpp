// The bunker's wishes: dormant until their feature opens; slots filled with different wishes
// whose item the player can get; feeding counts for the first slot that wishes the kind and a
// wish at its target pays and gives way to a new one; bunker level changes grow the slots.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/random/RandomUtils.h"
#include "common/random/ScriptedRandomGenerator.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/progression/ProgressionState.h"
#include "game/data/milestones/MilestoneConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/data/stations/StationsConfig.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/MilestoneState.h"
#include "platform/json/Json.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tests/game/economy/BoardDouble.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/support/RecordingRewardsManager.h"
#include "tests/support/ServiceDoubles.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Data;
using ZazeZode::Common::RandomUtils;
using ZazeZode::Common::ScriptedRandomGenerator;
using ZazeZode::Game::MergeItemKey;

// Chains a1-a3, c1-c2, d1-d2 and one per station. The station created at start spawns a1 (at
// its highest grade), the one behind the station feature c1; the third's spawns are no random
// table, so nothing spawns d1.
std::string ChainsText() {
    // Writes one chain whose keys run from the lowest grade to the highest; the position in the
    // list is the grade.
    auto chain = [](const std::string& id, std::initializer_list<const char*> keys) {
        std::string text = R"({"Name": ")" + id + R"(", "Id": ")" + id + R"(", "Keys": [)";
        const char* separator = "";
        for (const char* key : keys) {
            text += separator + std::string(R"({"value": ")") + key + R"("})";
            separator = ", ";
        }
        return text + "]}";
    };
    // The key x is left out of these chains on purpose, so the wish for it can't be met.
    return R"({"ItemChains": [)" + chain("a", {"a1", "a2", "a3"}) + ", " +
           chain("c", {"c1", "c2"}) + ", " + chain("d", {"d1", "d2"}) + ", " +
           chain("s", {"s1", "s2"}) + ", " + chain("t", {"t1", "t2"}) + ", " +
           chain("u", {"u1", "u2"}) + "]}";
}

// One piece of an item, used as an entry of a random table and, for the third station, as a plain
// reward.
std::string ItemReward(const std::string& key) {
    return R"({"$type": "ZazeZode.Game.ItemReward, ZazeZode.Game", "MergeItemKey": {"value": ")" +
           key + R"("}, "Count": 1})";
}

// The spawns are attached to s2, t2 and u2, the last grades, whereas the stations name s1, t1 and
// u1. Finding what a station gives therefore means going up its chain to the top first.
std::string SpawnsText() {
    auto top = [](const std::string& id, const std::string& rewards) {
        return R"({"Id": ")" + id + R"(", "Prefix": "Station/", "Title": ")" + id +
               R"(", "components": [{"$type":
               "ZazeZode.Game.InteractionRewardComponent, ZazeZode.Game", "Rewards": [)" +
               rewards + "]}]}";
    };
    // The item is the second entry, behind gold, so a search that looked at the first entry alone
    // would miss it.
    auto table = [](const std::string& reward) {
        return R"({"$type": "ZazeZode.Game.RandomReward, ZazeZode.Game", "RandomRewards": [
            {"RandomReward": {"$type": "ZazeZode.Game.Currency, ZazeZode.Game",
                              "CurrencyKey": {"value": "gold"}, "Amount": 1}, "Chance": 1},
            {"RandomReward": )" +
               reward + R"(, "Chance": 1}]})";
    };
    return R"({"config": {}, "data": [)" + top("s2", table(ItemReward("a1"))) + ", " +
           top("t2", table(ItemReward("c1"))) + ", " + top("u2", ItemReward("d1")) + "]}";
}

// Three stations for three cases: one there from the start, one behind a feature, and one with
// neither mark.
std::string StationsText() {
    return R"({"Stations": [
      {"Name": "start", "Id": "st-start", "ItemKey": {"value": "s1"}, "IsCreateOnStart": true},
      {"Name": "locked", "Id": "st-locked", "ItemKey": {"value": "t1"},
       "OpenConditionComponent": {"OpenConditionKey": {"value": ")" +
           Data::Station + R"("}}},
      {"Name": "odd", "Id": "st-odd", "ItemKey": {"value": "u1"}}]})";
}

// The reward's currency key is the wish's own id, so a recorded payment names the wish that paid;
// Paid relies on this.
std::string Wish(const std::string& id, const std::string& item, int target) {
    return R"({"Id": ")" + id + R"(", "ItemKey": {"value": ")" + item + R"("}, "TargetCount": )" +
           std::to_string(target) + R"(, "Rewards": [
        {"$type": "ZazeZode.Game.Currency, ZazeZode.Game", "CurrencyKey": {"value": ")" +
           id + R"("}, "Amount": 5}]})";
}

// Level 1: two slots; x is in no chain, c1 waits for its station. Level 2: three slots.
std::string MilestonesText() {
    // Two wishes ask for a2 with different targets, 2 and 1, so tests can see which slot a feeding
    // counts for. At level 1, with the station closed, four wishes are on offer, in this order:
    // w-a2, w-a2b, w-d1 and w-a3. Level 2 has three slots but just two wishes of its own. The
    // wishes stay dormant until the feature in OpenCondition is opened.
    return R"({"OpenCondition": {"value": ")" + Data::OpenThree + R"("}, "MilestoneLevels": [
      {"KrakenLevel": 1, "WishCount": 2, "Milestones": [)" +
           Wish("w-a2", "a2", 2) + ", " + Wish("w-a2b", "a2", 1) + ", " + Wish("w-c1", "c1", 1) +
           ", " + Wish("w-d1", "d1", 1) + ", " + Wish("w-x", "x", 1) + ", " +
           Wish("w-a3", "a3", 1) + R"(]},
      {"KrakenLevel": 2, "WishCount": 3, "Milestones": [)" +
           Wish("v-a1", "a1", 1) + ", " + Wish("v-d2", "d2", 1) + "]}]}";
}

// Keeps the type alone, which is enough to show that a completed wish was reported.
class RecordingFeats final : public Board::IFeatsMilestoneCheckerService {
public:
    std::vector<ZazeZode::Game::FeatType> checked;
    void CheckFeat(std::shared_ptr<IFeatChecker> checker) override {
        checked.push_back(checker->FeatType());
    }
};

// Plays the manager against real configs and states, with doubles for the board, rewards, feats
// and analytics. A test scripts the random picks, starts a game from saved texts or from nothing,
// and compares the slots as short texts. The overrides below hand the extra states and the manager
// to the base fixture, which builds, loads and saves them with its own.
class MilestoneManagerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        chainsConfig->LoadFromJSON(ChainsText());
        ASSERT_TRUE(Run(chainsConfig->Init()).Success());
        merge_->LoadFromJSON(SpawnsText());
        ASSERT_TRUE(Run(merge_->Init()).Success());
        stations_->LoadFromJSON(StationsText());
        milestones_->LoadFromJSON(MilestonesText());
        ASSERT_TRUE(Run(milestones_->Init()).Success());
    }
    // The random generator is shared by the whole process, so a script left in place would leak
    // into the tests that follow.
    void TearDown() override { RandomUtils::SetRandom(previous_); }

    // The uniform picks of the fillings to come, as indexes into the wishes left.
    void Picks(std::vector<double> indexes) {
        // Each call replaces the earlier script, including indexes not yet drawn, so it states
        // just the picks of the next filling.
        random_ = std::make_shared<ScriptedRandomGenerator>(std::move(indexes));
        std::shared_ptr<ZazeZode::Common::IRandomGenerator> previous =
            RandomUtils::SetRandom(random_);
        // Only the first call sees the generator from before the test; a later one gets back an
        // earlier script, which must not be restored at the end.
        if (!previous_) previous_ = previous;
    }

    void StartGame(const SavedStates& saved = {}) {
        // The doubles are created inside the callback, so each start has its own, and a restart
        // begins without recorded grants, feats or events.
        Start(saved, true, [this](Platform::ContainerBuilder& builder) {
            rewards = std::make_shared<TestSupport::RecordingRewardsManager>();
            feats = std::make_shared<RecordingFeats>();
            analytics = std::make_shared<TestSupport::RecordingAnalytics>();
            builder.RegisterInstance(merge_);
            builder.RegisterInstance(stations_);
            builder.RegisterInstance(milestones_);
            builder.RegisterInstance(std::make_shared<BoardDouble>(merge_))
                .As<Board::IItemStorageService>();
            builder.RegisterInstance(rewards)
                .As<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
            builder.RegisterInstance(feats).As<Board::IFeatsMilestoneCheckerService>();
            builder.RegisterInstance(analytics).As<ZazeZode::Core::IAnalyticsManager>();
            builder.Register<ZazeZode::Game::GameAnalyticsManager>();
            builder.Register<MilestoneManager>();
            builder.Register<MilestoneState>();
            builder.Register<Board::ProgressionState>();
        });
        // Subscribed after Start has returned, so the counters show what the test does and not
        // what happens while the game starts.
        subscriptions_.Add(manager->OnMilestoneChanged().Subscribe([this] { ++changed; }));
        subscriptions_.Add(manager->OnMilestoneProgress().Subscribe([this] { ++progressed; }));
    }
    // Runs within Start, once the new services can be resolved, and also resets what was left by
    // the game before.
    void ResolveMore() override {
        state = Resolve<MilestoneState>();
        progression = Resolve<Board::ProgressionState>();
        manager = Resolve<MilestoneManager>();
        changed = progressed = 0;
        // Drops the subscriptions to the former manager, which would otherwise go on counting into
        // the same two counters.
        subscriptions_.Clear();
    }
    // The progression is included because the bunker level picks the wishes, so it has to be
    // restored together with the slots.
    std::vector<ZazeZode::Core::BaseSavable*> MoreStates() const override {
        return {state.get(), progression.get()};
    }
    std::vector<ZazeZode::Core::IManager*> MoreManagers() const override { return {manager.get()}; }

    // Each slot as "<wish> <progress> L<level>", "- <progress> L<level>" without a wish.
    std::vector<std::string> Slots() const {
        std::vector<std::string> slots;
        for (const MilestoneSaveData& slot : manager->ActiveMilestones()) {
            slots.push_back(slot.DataId.value_or("-") + " " + std::to_string(slot.Progress) + " L" +
                            std::to_string(slot.Level));
        }
        return slots;
    }
    // The saved slots of the wishes, each at level `level` without progress.
    static SavedStates SavedSlots(std::initializer_list<const char*> wishes, int level = 1) {
        // Builds a game that is already under way: the feature is open and the bunker level equals
        // the slots' level, so the wishes stand as given. The completed count starts at 3, to show
        // apart a count carried on (4) from one reset (0).
        std::string items;
        int index = 0;
        for (const char* wish : wishes) {
            items += std::string(index ? ", " : "") + R"({"ActiveMilestoneIndex": )" +
                     std::to_string(index) + R"(, "DataId": ")" + wish +
                     R"(", "Progress": 0, "level": )" + std::to_string(level) + "}";
            ++index;
        }
        return {{"MilestoneState", R"({"Items": [)" + items + R"(], "completed_count": 3})"},
                {"AvailabilityState", R"({"opened_features": [{"condition_key": {"value": ")" +
                                          OpenThree + R"("}, "is_showed": true}]})"},
                {"ProgressionState", R"({"score": 0, "level": )" + std::to_string(level) + "}"}};
    }
    // The currency key of each grant's first reward: the wish that paid.
    std::vector<std::string> Paid() const {
        // Gives "?" when the first reward is no currency, so a wrong grant shows up in the
        // comparison instead of being passed over.
        std::vector<std::string> paid;
        for (const auto& grant : rewards->granted) {
            const auto* currency = dynamic_cast<const ZazeZode::Game::Currency*>(grant.at(0).get());
            paid.push_back(currency ? currency->CurrencyKey.ToString() : "?");
        }
        return paid;
    }

    std::shared_ptr<TestSupport::RecordingRewardsManager> rewards;
    std::shared_ptr<RecordingFeats> feats;
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics;
    std::shared_ptr<MilestoneState> state;
    std::shared_ptr<Board::ProgressionState> progression;
    std::shared_ptr<MilestoneManager> manager;
    std::shared_ptr<ScriptedRandomGenerator> random_;
    // changed counts new sets of wishes and progressed counts feedings that a slot took; StartGame
    // begins both at zero.
    int changed = 0;
    int progressed = 0;

private:
    // The three configs are loaded once in SetUp and shared by the games a test starts.
    std::shared_ptr<ZazeZode::Game::MergeConfig> merge_ =
        std::make_shared<ZazeZode::Game::MergeConfig>();
    std::shared_ptr<ZazeZode::Game::StationsConfig> stations_ =
        std::make_shared<ZazeZode::Game::StationsConfig>();
    std::shared_ptr<ZazeZode::Game::MilestoneConfig> milestones_ =
        std::make_shared<ZazeZode::Game::MilestoneConfig>();
    std::shared_ptr<ZazeZode::Common::IRandomGenerator> previous_;
    Platform::CompositeDisposable subscriptions_;
};

// Filling and feeding are both tried while the feature is closed and must do nothing; opening the
// feature then fills the slots without a further call.
TEST_F(MilestoneManagerTest, WishesWaitForTheirFeatureThenFillTheSlotsEachOnce) {
    StartGame();
    manager->CreateNewMilestones();
    manager->TryMilestoneProgress("a2");
    EXPECT_EQ(Slots(), std::vector<std::string>{});
    EXPECT_EQ(changed + progressed, 0);

    // Offered: w-a2, w-a2b, w-d1, w-a3; the third, then the first of the three left.
    Picks({2, 0});
    availability->OpenFeature(OpenConditionKey(OpenThree));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"w-d1 0 L1", "w-a2 0 L1"}));
    // The bounds prove that a wish is drawn once: 4 on offer for the first slot, 3 for the second.
    // The wishes for c1 and x are not among them.
    EXPECT_EQ(random_->Draws(), (std::vector<std::string>{"Next(0, 4)", "Next(0, 3)"}));
    // Two slots were filled, yet the change is announced once for the whole filling.
    EXPECT_EQ(changed, 1);
}

TEST_F(MilestoneManagerTest, OnlyItemsThePlayerCanGetAreWished) {
    const struct {
        const char* item;
        bool stationOpen;
        bool available;
    } cases[] = {
        {"a2", false, true},   // its first grade comes from the station made at start
        {"c2", false, false},  // from a station behind a closed feature
        {"c2", true, true},    // that feature open
        {"d1", false, true},   // from no station: the odd one's spawns are no random table
        {"x", false, false},   // in no chain
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.stationOpen ? " with the station open" : ""));
        // Each case starts a new game, because a feature opened in one case would stay open for
        // the next.
        StartGame();
        if (c.stationOpen) availability->OpenFeature(OpenConditionKey(Station));
        EXPECT_EQ(manager->CheckAvailableSpawn(MergeItemKey(c.item)), c.available);
    }
    // The wish is left out by its id and not by its item: w-a2b is held, while w-a2, which asks
    // for the same a2, is still offered.
    StartGame(SavedSlots({"w-a2b"}));
    EXPECT_EQ(manager->GetAvailableMilestones(), (std::vector<std::string>{"w-a2", "w-d1", "w-a3"}))
        << "in table order, without the wish a slot holds";
}

// Both slots ask for a2, and the second needs just one. If a feeding counted for both, the second
// would complete at the first a2.
TEST_F(MilestoneManagerTest, FeedingCountsForTheFirstSlotWishingTheKindAndPaysAtTheTarget) {
    StartGame(SavedSlots({"w-a2", "w-a2b"}));
    manager->TryMilestoneProgress("c1");
    EXPECT_EQ(progressed, 0) << "no slot wishes it";

    manager->TryMilestoneProgress("a2");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"w-a2 1 L1", "w-a2b 0 L1"}));
    EXPECT_EQ(progressed, 1);
    // Progress short of the target is announced as progress alone; changed moves when a wish is
    // replaced.
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(rewards->granted.empty());

    Picks({1});  // of w-d1, w-a3
    manager->TryMilestoneProgress("a2");
    // Index 1 of the two on offer is w-a3. It takes over the same slot from zero progress, and
    // w-a2, just paid, is not offered for its own replacement.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"w-a3 0 L1", "w-a2b 0 L1"}));
    EXPECT_EQ(Paid(), std::vector<std::string>{"w-a2"});
    EXPECT_EQ(feats->checked, std::vector{ZazeZode::Game::FeatType::CompleteMilestone});
    EXPECT_EQ(changed, 1);
    // The feeding that completes a wish is announced as progress too, so two feedings give 2.
    EXPECT_EQ(progressed, 2);
    // The saved count of 3 goes up by one, and the event below carries the new total under the
    // level at which the wish was completed.
    EXPECT_EQ(state->CompletedCount(), 4);
    ASSERT_EQ(analytics->EventNames(), std::vector<std::string>{"requirement_complete"});
    EXPECT_EQ(analytics->events[0].parameters.at("bunker_level").at("1").at("count"), 4);
}

// Going up a level adds the third slot and leaves the first two alone, with their progress; going
// down replaces wishes but keeps the number of slots.
TEST_F(MilestoneManagerTest, ALevelChangeGrowsTheSlotsAndKeepsTheWishesOfLowerLevels) {
    StartGame(SavedSlots({"w-a2", "w-d1"}));
    manager->TryMilestoneProgress("a2");
    Picks({1});  // of v-a1, v-d2
    progression->SetLevel(2);
    manager->CreateNewMilestones();
    // Index 1 of the two level 2 wishes is v-d2. The older slots keep L1, which shows that a slot
    // remembers the level its wish came from.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"w-a2 1 L1", "w-d1 0 L1", "v-d2 0 L2"}));
    // The saved count was 3, so this shows that a level change starts the count again.
    EXPECT_EQ(state->CompletedCount(), 0);

    // Set lower by hand: the slots of that level and above take its wishes while any are
    // left (w-a2b and w-a3); the list never shrinks.
    Picks({0, 0});
    progression->SetLevel(1);
    manager->CreateNewMilestones();
    // With w-a2 and w-d1 held, two wishes are left, and drawing index 0 twice gives w-a2b and then
    // w-a3. The third slot finds none left and keeps v-d2 at L2. The progress on w-a2 is gone with
    // its wish.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"w-a2b 0 L1", "w-a3 0 L1", "v-d2 0 L2"}));
}

// Four slots are saved where level 1 grants two, so that the four wishes on offer are held at once
// and a completed one has no successor.
TEST_F(MilestoneManagerTest, ASlotLeftWithoutAWishTakesOneAtTheNextFilling) {
    StartGame(SavedSlots({"w-a2", "w-a2b", "w-d1", "w-a3"}));
    manager->TryMilestoneProgress("a3");
    // The wish still pays, although nothing can follow it; the slot stays in the list, empty and
    // at zero.
    EXPECT_EQ(Slots().back(), "- 0 L1") << "every other wish of the level is held";
    EXPECT_EQ(Paid(), std::vector<std::string>{"w-a3"});

    Picks({0});
    progression->SetLevel(2);
    manager->CreateNewMilestones();
    // Level 2 grants three slots and four exist, so none is added. The empty one is filled with
    // v-a1, at the new level, and the three with wishes stay as they were.
    EXPECT_EQ(Slots(),
              (std::vector<std::string>{"w-a2 0 L1", "w-a2b 0 L1", "w-d1 0 L1", "v-a1 0 L2"}));
}

TEST_F(MilestoneManagerTest, TheSlotsComeBackAfterARestartInTheirJsonForm) {
    // Drawing index 0 twice gives w-a2 and then w-a2b, the first of those left. The script is set
    // before the start, since opening the feature draws at once.
    Picks({0, 0});
    StartGame();
    availability->OpenFeature(OpenConditionKey(OpenThree));
    manager->TryMilestoneProgress("a2");
    const SavedStates saved = Save();
    // Comparing parsed values leaves out the spacing of the text. The form matters because saves
    // made earlier must still load.
    EXPECT_EQ(Platform::Json::Parse(saved.at("MilestoneState")), Platform::Json::Parse(R"({
        "Items": [{"ActiveMilestoneIndex": 0, "DataId": "w-a2", "Progress": 1, "level": 1},
                  {"ActiveMilestoneIndex": 1, "DataId": "w-a2b", "Progress": 0, "level": 1}],
        "completed_count": 0})"));

    StartGame(saved);
    // Saving again right after loading gives the same texts for the whole fixture, so a start
    // alone neither fills slots nor changes counts.
    EXPECT_EQ(Save(), saved);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"w-a2 1 L1", "w-a2b 0 L1"}));
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests

// Dropping an item on another merges, attacks a board enemy or stores it, the first that
// applies; feeding an item to the bunker takes it off the board, grants its feeding reward as
// coming from its kind, counts it for the wishes, destroys a fed enemy, reports it to the
// quests and announces it.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/progression/ProgressionState.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/milestones/MilestoneConfig.h"
#include "game/data/stations/StationsConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/availability/AvailabilityState.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/economy/milestones/MilestoneState.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tests/game/board/ActiveItemsFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Active;

// Id shared by the open condition, the wish config and the OpenFeature call in StartBoard. All
// three must agree, or opening the feature would not open the wishes.
const std::string OpenWishes = "open-wishes";

// Builds one milestone entry as JSON text. The target of 5 stays out of reach here, because no
// test feeds more than one item of a wished kind.
std::string Wish(const std::string& id, const std::string& item) {
    return R"({"Id": ")" + id + R"(", "ItemKey": {"value": ")" + item +
           R"("}, "TargetCount": 5, "Rewards": []})";
}

class ItemsInteractionsTest : public ActiveItemsTest {
protected:
    // Fills the configs before a test starts its board. More then hands these same objects to the
    // container, so the managers read what is loaded here.
    void SetUp() override {
        ActiveItemsTest::SetUp();
        Load(conditions_, R"({"OpenConditions": [{"Name": "wishes", "Id": ")" + OpenWishes +
                              R"(", "IsFastShowed": true}]})");
        // An empty station list: the config has to be there for the container, but no test here
        // depends on a station in it.
        Load(stations_, R"({"Stations": []})");
        // Wishes for meat, which feeds, and for g1, which does not.
        Load(milestones_, R"({"OpenCondition": {"value": ")" + OpenWishes +
                              R"("}, "MilestoneLevels": [{"KrakenLevel": 1, "WishCount": 2,
                              "Milestones": [)" +
                              Wish("w-meat", Meat) + ", " + Wish("w-g1", G1) + "]}]}");
    }

    void More(Platform::ContainerBuilder& builder) override {
        builder.RegisterInstance(conditions_);
        builder.RegisterInstance(stations_);
        builder.RegisterInstance(milestones_);
        builder.Register<Economy::AvailabilityManager>();
        builder.Register<Economy::AvailabilityState>();
        builder.Register<ProgressionState>();
        builder.Register<Economy::MilestoneManager>();
        builder.Register<Economy::MilestoneState>();
        builder.Register<ItemsInteractionsManager>();
    }

    // The board, then the wishes open with one slot for each of the two kinds.
    void StartBoard() {
        // The managers are fetched again after each start, because a table test calls StartBoard
        // once per case and must not keep those of the previous board.
        Start();
        wishes = Get<Economy::MilestoneManager>();
        // Init must have finished before the feature opens. A failed assertion leaves only this
        // helper and not the test that called it.
        ASSERT_TRUE(Run(wishes->Init()).Success());
        Get<Economy::AvailabilityManager>()->OpenFeature(
            ZazeZode::Game::OpenConditionKey(OpenWishes));
        interactions = Get<ItemsInteractionsManager>();
        // The three subscriptions write into the same journal as the fixture's own entries, so a
        // test can compare the order of events across managers.
        subscriptions_.Add(
            interactions->OnFeedItem().Subscribe([this](const ZazeZode::Game::MergeItemKey& key) {
                journal.push_back("fed " + key.ToString());
            }));
        subscriptions_.Add(
            slots->OnRemoveItem().Subscribe([this](const SlotsManager::RemoveItemEvent& event) {
                journal.push_back("removed from " + std::to_string(event.first.Index));
            }));
        // The text is built while the event is being handled, so the journal shows the counts as a
        // listener finds them: "wish w-g1 0, w-meat 1" proves the count rose before the
        // announcement.
        subscriptions_.Add(wishes->OnMilestoneProgress().Subscribe(
            [this] { journal.push_back("wish " + Wishes()); }));
        // Drops whatever the start and the opening of the wishes recorded, so a test sees only the
        // results of its own steps.
        journal.clear();
    }
    // Each wish with its count, by id: "w-g1 0, w-meat 1".
    std::string Wishes() const {
        // The map sorts by id, so the text does not depend on the order in which the manager keeps
        // its slots.
        std::map<std::string, int> counts;
        for (const auto& slot : wishes->ActiveMilestones()) counts[*slot.DataId] = slot.Progress;
        std::string text;
        for (const auto& [id, count] : counts) {
            text += (text.empty() ? "" : ", ") + id + " " + std::to_string(count);
        }
        return text;
    }
    // The zombie activated and placed on the board; its slot index.
    int ZombieOnBoard() {
        // The feature has to open first: it activates the kind, and only then is there a record
        // for GetItem to return. Progress 100 is the goal, at which the zombie appears.
        services->OpenFeature("open-zombie");
        progress->SetSpecificProgress(progress->GetItem(Zombie), 100);
        journal.clear();
        // The manager chooses the slot itself, so the zombie has to be searched for.
        for (int i = 0; i < static_cast<int>(slots->FieldSlots().size()); ++i) {
            if (KindAt(i) == Zombie) return i;
        }
        ADD_FAILURE() << "no zombie on the board";
        return -1;
    }
    std::string IdIn(int index) const { return slots->FieldSlots().at(index).ItemId(); }

    std::shared_ptr<Economy::MilestoneManager> wishes;
    std::shared_ptr<ItemsInteractionsManager> interactions;

private:
    std::shared_ptr<ZazeZode::Game::OpenConditionsConfig> conditions_ =
        std::make_shared<ZazeZode::Game::OpenConditionsConfig>();
    std::shared_ptr<ZazeZode::Game::StationsConfig> stations_ =
        std::make_shared<ZazeZode::Game::StationsConfig>();
    std::shared_ptr<ZazeZode::Game::MilestoneConfig> milestones_ =
        std::make_shared<ZazeZode::Game::MilestoneConfig>();
    // Declared last and therefore destroyed first, before the managers whose events it listens to.
    Platform::CompositeDisposable subscriptions_;
};

TEST_F(ItemsInteractionsTest, AnItemDroppedOnAnotherMergesAttacksOrIsStoredTheFirstThatApplies) {
    // In the expected kinds "-" stands for a free slot. A refused drop must leave both slots as
    // they were, while an accepted one always empties the dragged item's slot.
    const struct {
        const char* name;
        std::string dragged;
        std::string target;  // empty: a free slot
        bool interacted;
        // The kinds in the dragged item's slot and the target's after.
        std::vector<std::string> after;
    } cases[] = {
        {"equal items merge", A1, A1, true, {"-", A2}},
        {"a weapon of a chain merges with its own kind rather than fight",
         Blade,
         Blade,
         true,
         {"-", Blade2}},
        {"a weapon attacks an enemy and is used up", Blade, Zombie, true, {"-", Zombie}},
        {"an item goes into a storage that takes it", A1, Box, true, {"-", Box}},
        {"a storage that does not take the item", G1, Box, false, {G1, Box}},
        {"different items", A1, A2, false, {A1, A2}},
        {"a weapon on a weapon of the other grade", Blade, Blade2, false, {Blade, Blade2}},
        {"a free slot, whatever the item", Blade, "", false, {Blade, "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartBoard();
        storages->UpgradeStorage(ZazeZode::Game::MergeItemKey(Box));
        // Summoned in every case, even where the target is something else, so all cases start from
        // the same board.
        const int zombie = ZombieOnBoard();
        // The enemy and the storage stand in the first slots; the drop happens in the last two.
        const std::string dragged = Put(c.dragged, 10);
        if (c.target == Zombie) {
            slots->SwapItems(Slot(zombie), Slot(11));
        } else if (c.target == Box) {
            // The box is found by its kind, as the test does not place it. The loop ends before
            // slot 11, so a box that was just moved there is not found and swapped back.
            for (int i = 0; i < 10; ++i) {
                if (KindAt(i) == Box) slots->SwapItems(Slot(i), Slot(11));
            }
        } else if (!c.target.empty()) {
            Put(c.target, 11);
        }
        // Checks the setup before the drop: a box or zombie that never reached slot 11 fails here
        // rather than as a wrong interaction.
        ASSERT_EQ(KindAt(11), c.target.empty() ? "-" : c.target);
        // The target's id is read only now, after the swaps, so it belongs to whatever stands in
        // slot 11 at the time of the drop.
        EXPECT_EQ(interactions->TryItemsInteraction(dragged, IdIn(11)), c.interacted);
        EXPECT_EQ((std::vector<std::string>{KindAt(10), KindAt(11)}), c.after);
    }
}

TEST_F(ItemsInteractionsTest, AFedItemLeavesTheBoardPaysItsRewardAndCountsForWishesAndQuests) {
    // Both cases share this board, so the wish counts carry over from the first feeding to the
    // second.
    StartBoard();
    Put(Meat, 1);
    Put(G1, 3);
    const struct {
        const char* name;
        int index;
        Journal journal;
    } cases[] = {
        {"an item with a feeding reward",
         1,
         {"removed from 1", "score x2 of meat", "wish w-g1 0, w-meat 1", "feat fed meat",
          "fed meat"}},
        {"an item without one is still reported, but pays nothing and counts for no wish",
         3,
         {"removed from 3", "feat fed g1", "fed g1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Taken before the feeding, since the slot is empty afterwards and the id is still needed
        // to show that the item has left the storage too.
        const std::string id = IdIn(c.index);
        EXPECT_TRUE(interactions->TryFeedItem(id));
        // The whole journal is compared, which fixes the order: removal, reward, wish, quest
        // report and, last, the announcement. It also shows that g1 caused neither a reward nor a
        // wish entry.
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(storage->GetItem(id), nullptr);
        EXPECT_EQ(KindAt(c.index), "-");
    }
    EXPECT_EQ(Wishes(), "w-g1 0, w-meat 1");
}

TEST_F(ItemsInteractionsTest, AFedEnemyIsDestroyedWithoutItsDefeatRewards) {
    StartBoard();
    const int zombie = ZombieOnBoard();
    EXPECT_TRUE(interactions->TryFeedItem(IdIn(zombie)));
    EXPECT_EQ(journal,
              (Journal{"removed from " + std::to_string(zombie), "feat fed zombie", "fed zombie"}))
        << "no rock or a1 of its defeat";
    // The record must learn of the feeding as well. If it still counted as standing on the board,
    // the zombie could not be summoned again.
    EXPECT_FALSE(progress->IsActiveOnField(Zombie));
}

TEST_F(ItemsInteractionsTest, FeedingAnItemTheBoardDoesNotHoldChangesNothing) {
    StartBoard();
    Put(Meat, 1);
    // An unknown id is refused with false and an error in the log. No event may fire, and the meat
    // on the board stays where it is.
    EXPECT_FALSE(interactions->TryFeedItem("no-such-item"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[ItemsInteractionsManager] No item no-such-item on the board"));
    EXPECT_EQ(KindAt(1), Meat);
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

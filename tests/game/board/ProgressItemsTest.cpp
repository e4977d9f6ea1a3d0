// Progress items: kinds activate as their features open, merges summon them, at the goal
// they appear on the board, daily limits hold them back until the daily update; enemies take
// hits and are defeated for rewards in their slot, or are fed; merchants draw their offers
// by weight; and the records come back from a save as their own classes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/random/ScriptedRandomGenerator.h"
#include "game/data/buffs/IncreaseSpawnCountBuffData.h"
#include "game/data/buffs/SpawnBuffData.h"
#include "platform/json/Json.h"
#include "tests/game/board/ActiveItemsFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Active;
using Key = ZazeZode::Game::MergeItemKey;

class ProgressItemsTest : public ActiveItemsTest {
protected:
    // Separate from Start so that a test can first set up its board and then listen. It must come
    // after Start, which provides the manager it subscribes to.
    void Follow() {
        subscriptions_.Add(progress->OnSpawnItem().Subscribe([this](const SlotId& slot) {
            journal.push_back("spawned in " + std::to_string(slot.Index));
        }));
        subscriptions_.Add(
            progress->OnProgressed().Subscribe([this](const ProgressItemsManager::Record& record) {
                // The cast drops any fraction, so the journal holds whole percents.
                journal.push_back("progressed " + record->Id + " " +
                                  std::to_string(static_cast<int>(record->PercentsProgress)));
            }));
        subscriptions_.Add(progress->OnItemDestroyed().Subscribe(
            [this](const ProgressItemsManager::ItemDestroyedEvent& event) {
                // The slot is optional: a defeat carries it and gives "destroyed zombie from 3"
                // for slot 3, while a fed enemy has already left its slot and gives just
                // "destroyed zombie".
                journal.push_back("destroyed " + event.first->Id +
                                  (event.second ? " from " + std::to_string(event.second->Index)
                                                : std::string()));
            }));
        subscriptions_.Add(progress->OnDealDamage().Subscribe([this](const SlotId& slot) {
            journal.push_back("hit in " + std::to_string(slot.Index));
        }));
    }
    // Looked up anew on each call, so it stays right after a restart. It is null for a kind that
    // is not activated.
    ProgressItemsManager::Record Record(const std::string& kind) const {
        return progress->GetItem(kind);
    }
    // Returns the item's data rather than its id, because TryDealDamage takes the items
    // themselves.
    ItemSaveData PutItem(const std::string& kind, int index) {
        Put(kind, index);
        return ItemIn(index);
    }
    // Only for an activated enemy kind: the cast gives null for any other record.
    int Health(const std::string& kind) const {
        return std::dynamic_pointer_cast<EnemyProgressItemSaveData>(Record(kind))->Health;
    }
    // Two items of the kind in the slots, merged into the second.
    void Merge(const std::string& kind, int first, int second) {
        const std::string dragged = Put(kind, first);
        Put(kind, second);
        ASSERT_TRUE(mergeManager->TryMergeItems(dragged, Slot(second)));
    }
    // The zombie activated and placed on the board; its slot index.
    int ZombieOnBoard() {
        // Opening the feature creates the record that the next line needs. At 100 the zombie
        // appears, in a slot the manager picks, hence the search.
        services->OpenFeature("open-zombie");
        progress->SetSpecificProgress(Record(Zombie), 100);
        // Keeps the summoning out of the journal, so a test starts with the zombie in place and
        // nothing recorded.
        journal.clear();
        for (int i = 0; i < static_cast<int>(slots->FieldSlots().size()); ++i) {
            if (KindAt(i) == Zombie) return i;
        }
        ADD_FAILURE() << "no zombie on the board";
        return -1;
    }
    // Reads from the analytics how each enemy ended: "kill" for a defeat by weapons, "feed" for
    // one that was eaten. Other events are skipped.
    std::vector<std::string> KillSources() const {
        std::vector<std::string> sources;
        for (const auto& event : analytics->events) {
            if (event.name == "enemy_defeated") {
                sources.push_back(event.parameters.at("name").begin()->at("source"));
            }
        }
        return sources;
    }

    Platform::CompositeDisposable subscriptions_;
};

TEST_F(ProgressItemsTest, TheFirstKindEverActivatedStartsHalfSummonedAndLaterOnesAtZero) {
    Start();
    int activated = 0;
    // The counter is declared before the subscription, so it outlives the callback that refers to
    // it.
    Platform::Disposable watch = progress->OnItemActivated().Subscribe([&] { ++activated; });
    // The order matters: the zombie comes first and gets the head start of 50, the other two begin
    // at 0.
    services->OpenFeature("open-zombie");
    services->OpenFeature("open-merchant");
    services->OpenFeature("open-visitor");
    EXPECT_EQ(activated, 3);
    EXPECT_FLOAT_EQ(Record(Zombie)->PercentsProgress, 50);
    EXPECT_FLOAT_EQ(Record(Merchant)->PercentsProgress, 0);
    // Only the start at 50 is reported to the quests. The two activations at 0 leave no entry.
    EXPECT_EQ(journal, (Journal{"feat summon zombie 50"}));
    EXPECT_NE(std::dynamic_pointer_cast<EnemyProgressItemSaveData>(Record(Zombie)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MerchantItemSaveData>(Record(Merchant)), nullptr);
    // Compares the exact class. A dynamic cast would also succeed for an enemy or a merchant,
    // which derive from it.
    EXPECT_EQ(typeid(*Record(Visitor)), typeid(ProgressItemSaveData));
    EXPECT_EQ(Record(Pig), nullptr) << "its feature is closed";
    EXPECT_FLOAT_EQ(progress->GetProgressByItemId(Key(Merchant)), 0);
    EXPECT_FLOAT_EQ(progress->GetProgressByItemId(Key(Zombie)), 50);

    // The save already holds three records, so the pig, whose feature is open for the first time,
    // is not the first kind ever and gets no head start.
    Start(Save(), 0, {"open-zombie", "open-merchant", "open-visitor", "open-pig"});
    EXPECT_FLOAT_EQ(Record(Pig)->PercentsProgress, 0) << "activated at start, not the first";
    EXPECT_EQ(progress->ActivatedProgressItems().size(), 4U);
}

TEST_F(ProgressItemsTest, AtTheGoalTheItemAppearsBeforeItsProgressIsAnnouncedAndStartsOver) {
    Start({}, 0, {"open-zombie"});
    // Just short of the goal, so that a single merge is enough to reach it.
    progress->SetSpecificProgress(Record(Zombie), 90);
    Follow();
    journal.clear();
    Merge(A1, 0, 1);
    // The quests hear of 100 before the item appears, and the progress event comes last, when the
    // record has already gone back to 0.
    EXPECT_EQ(journal, (Journal{"feat summon zombie 100", "spawned in 0", "progressed zombie 0"}));
    // The dragged a1 left slot 0 free, and the zombie takes it.
    EXPECT_EQ(KindAt(0), Zombie);
    EXPECT_EQ(Health(Zombie), 10);
    EXPECT_TRUE(progress->IsActiveOnField(Zombie));

    journal.clear();
    Merge(A1, 2, 3);
    EXPECT_TRUE(journal.empty()) << "nothing accrues while it stands on the board";
}

TEST_F(ProgressItemsTest, ALimitedKindSpawnsAtMostItsLimitADay) {
    Start({}, 0, {"open-zombie"});
    // One attempt to summon: progress just below the goal, then a merge away from slot 0, which
    // stays free for the zombie. Both the merged item and the zombie are removed again, since
    // progress does not accrue while the zombie stands on the board.
    auto summon = [&] {
        progress->SetSpecificProgress(Record(Zombie), 90);
        Merge(A1, 1, 2);
        slots->RemoveItemFromSlotBySlotId(Slot(2));
        const bool spawned = KindAt(0) == Zombie;
        if (spawned) slots->RemoveItemFromSlotBySlotId(Slot(0));
        return spawned;
    };
    EXPECT_TRUE(summon());
    EXPECT_TRUE(summon());
    EXPECT_FALSE(summon()) << "the limit of 2 is reached";
    // Still the 90 that was set: once the limit is reached, a merge no longer adds progress.
    EXPECT_FLOAT_EQ(Record(Zombie)->PercentsProgress, 90) << "frozen";
    EXPECT_EQ(Record(Zombie)->SpawnCount, 2);

    // The daily update sets the count back to 0, and the same attempt succeeds again.
    progress->DayUpdate();
    EXPECT_EQ(Record(Zombie)->SpawnCount, 0);
    EXPECT_TRUE(summon());

    services->percentBuffs[typeid(ZazeZode::Game::IncreaseSpawnCountBuffData)] = 0.5f;
    // The buff of 0.5 raises the limit of 2 by half, to 3.
    EXPECT_EQ(progress->CalculateLimit(Key(Zombie)), 3);
    EXPECT_EQ(services->lastFilter, "limit enemy-zombie");
}

TEST_F(ProgressItemsTest, AKindWithAListCountsOnlyTheListedMergesThroughItsSpawnBuffs) {
    Start({}, 0, {"open-merchant"});
    // As the first kind activated, the merchant starts at 50. Setting it to 0 makes the value
    // after the merge equal to what the merge added.
    progress->SetSpecificProgress(Record(Merchant), 0);
    services->percentBuffs[typeid(ZazeZode::Game::SpawnBuffData)] = 0.5f;
    Merge(A1, 0, 1);  // into a2: 20, buffed to 30
    EXPECT_FLOAT_EQ(Record(Merchant)->PercentsProgress, 30);
    // Checked before the next merge, as only the last filter is kept.
    EXPECT_EQ(services->lastFilter, "spawn enemy-merchant");
    Merge(Gen, 2, 3);  // into gen-2: not listed
    EXPECT_FLOAT_EQ(Record(Merchant)->PercentsProgress, 30);
}

TEST_F(ProgressItemsTest, ThreeHitsDefeatAnEnemyAndItsRewardsLandInItsSlot) {
    Start();
    const int zombie = ZombieOnBoard();
    // Called after the zombie is in place, so its appearance is not among the journal entries.
    Follow();
    std::vector<int> health;
    Platform::Disposable watch = progress->OnHealthChanged().Subscribe(
        [&](const std::string& kind) { health.push_back(Health(kind)); });
    for (int hit = 0; hit < 3; ++hit) {
        // A new axe for each hit, because the previous one is used up. Slot 6 is free again each
        // time.
        const ItemSaveData axe = PutItem(Axe, 6);
        ASSERT_TRUE(progress->TryDealDamage(axe, ItemIn(zombie))) << hit;
        EXPECT_EQ(CountOf(Axe), 0) << "each hit uses up the weapon";
    }
    // Each axe takes 4 from the zombie's 10: 6, then 2, then -2. Listeners see the value below
    // zero, while the record reads 0 once the defeat is over.
    EXPECT_EQ(health, (std::vector<int>{6, 2, -2}));
    const std::string at = std::to_string(zombie);
    // The rewards are granted before the enemy is announced as destroyed, and the quests hear of
    // the win last.
    EXPECT_EQ(journal,
              (Journal{"feat fight axe", "hit in " + at, "feat fight axe", "hit in " + at,
                       "feat fight axe", "hit in " + at, "rock x1 to " + at, "a1 x1 to " + at,
                       "destroyed zombie from " + at, "feat win zombie"}));
    EXPECT_EQ(KindAt(zombie), Rock) << "the first reward takes the enemy's slot";
    // The second reward was aimed at the same slot, which the rock already holds, yet it is still
    // found on the board.
    EXPECT_EQ(CountOf(A1), 1);
    EXPECT_EQ(KillSources(), std::vector<std::string>{"kill"});
    EXPECT_EQ(services->lastFilter, "damage axe");
    EXPECT_EQ(Health(Zombie), 0);
    EXPECT_FALSE(progress->IsActiveOnField(Zombie));
}

TEST_F(ProgressItemsTest, OnlyAWeaponAttacksAndOnlyAnActiveEnemy) {
    Start({}, 0, {"open-visitor"});
    const int zombie = ZombieOnBoard();
    const ItemSaveData axe = PutItem(Axe, 6);
    const ItemSaveData rock = PutItem(Rock, 7);
    const ItemSaveData pig = PutItem(Pig, 8);  // its kind never activated
    const ItemSaveData visitor = PutItem(Visitor, 9);
    const struct {
        const char* why;
        ItemSaveData dragged, target;
    } cases[] = {
        {"a rock deals no damage", rock, ItemIn(zombie)},
        {"a rock has no health", axe, rock},
        {"an enemy kind not activated", axe, pig},
        {"a progress item without health", axe, visitor},
        {"a weapon that is gone", ItemSaveData(Axe), ItemIn(zombie)},
    };
    for (const auto& c : cases) EXPECT_FALSE(progress->TryDealDamage(c.dragged, c.target)) << c.why;
    // One axe serves all the rows, which works only because a refused attack does not use it up.
    EXPECT_EQ(CountOf(Axe), 1);
    EXPECT_EQ(Health(Zombie), 10);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ProgressItemsTest, AFedEnemyIsReportedAsFedAndGivesNoRewards) {
    Start();
    const int zombie = ZombieOnBoard();
    Follow();
    slots->RemoveItemFromSlotBySlotId(Slot(zombie));  // the bunker ate it
    // Takes the kind, not the item, since the item has already left the board. It returns true
    // only for the zombie here; for a rock it does nothing.
    EXPECT_TRUE(progress->CheckFeeding(Zombie));
    EXPECT_FALSE(progress->CheckFeeding(Rock));
    EXPECT_EQ(journal, (Journal{"destroyed zombie"}));
    EXPECT_EQ(KillSources(), std::vector<std::string>{"feed"});
    EXPECT_EQ(Health(Zombie), 0);
}

TEST_F(ProgressItemsTest, AMerchantDrawsEachSlotsOfferByWeight) {
    const struct {
        int draw;
        const char* offer;
    } cases[] = {{0, "offer-1"}, {1, "offer-1"}, {2, "offer-2"}, {3, "offer-2"}, {4, "offer-2"}};
    // The board starts once, inside this lambda, and all the draws below use the same component of
    // the merchant's data.
    const auto* merchant = [&] {
        Start();
        return storage->GetItemData(Merchant)
            ->GetComponent<ZazeZode::Game::MerchantRewardsComponent>();
    }();
    for (const auto& c : cases) {
        // A draw from 0 to 4 picks by cumulated weight: 0 and 1 fall to offer-1, 2 to 4 to
        // offer-2, so the weights are 2 and 3 out of 5.
        auto draws = std::make_shared<ZazeZode::Common::ScriptedRandomGenerator>(
            std::vector<double>{static_cast<double>(c.draw)});
        ZazeZode::Common::RandomUtils::SetRandom(draws);
        const ProgressItemsManager::MerchantSlots offers = progress->CreateMerchantSlots(*merchant);
        EXPECT_EQ(offers, (ProgressItemsManager::MerchantSlots{{"slot-1", c.offer}}))
            << "draw " << c.draw << "; the second slot's offer is behind a closed feature";
        // Exactly one draw: the second slot, with its only offer closed, does not use up a random
        // number.
        EXPECT_EQ(draws->Draws(), std::vector<std::string>{"Next(0, 5)"});
    }
    services->openFeatures.insert("open-offer-3");
    // Two numbers now, one for each slot in order: 4 gives offer-2 in the first, 0 gives offer-3
    // in the second.
    ZazeZode::Common::RandomUtils::SetRandom(
        std::make_shared<ZazeZode::Common::ScriptedRandomGenerator>(std::vector<double>{4, 0}));
    EXPECT_EQ(progress->CreateMerchantSlots(*merchant),
              (ProgressItemsManager::MerchantSlots{{"slot-1", "offer-2"}, {"slot-2", "offer-3"}}));
}

TEST_F(ProgressItemsTest, AtTheGoalOnAFullBoardTheItemWaitsForTheNextMerge) {
    Start({}, 0, {"open-zombie"});
    FillFrom(0);
    // Progress beyond the goal is cut to 100, so nothing above it is carried over to the next
    // summoning.
    progress->SetSpecificProgress(Record(Zombie), 130);
    EXPECT_FLOAT_EQ(Record(Zombie)->PercentsProgress, 100) << "it waits at the goal";
    EXPECT_EQ(CountOf(Zombie), 0);
    // Waiting does not count against the daily limit; only an appearance does.
    EXPECT_EQ(Record(Zombie)->SpawnCount, 0);

    // Makes room for the two items to merge. The zombie appears only with the merge that follows.
    for (int i : {0, 1}) slots->RemoveItemFromSlotBySlotId(Slot(i));
    Merge(Gen, 0, 1);  // gen-2 in slot 1 leaves slot 0 free
    EXPECT_EQ(KindAt(0), Zombie);
    EXPECT_FLOAT_EQ(Record(Zombie)->PercentsProgress, 0);
}

TEST_F(ProgressItemsTest, ANewQuestTierHearsTheSummoningOfEveryRecord) {
    Start({}, 0, {"open-zombie", "open-pig"});
    services->tierChanged.OnNext();
    // Each record is reported with its current progress, including the pig at 0, whose activation
    // alone would not have been.
    EXPECT_EQ(journal, (Journal{"feat summon zombie 50", "feat summon pig 0"}));
}

TEST_F(ProgressItemsTest, RecordsComeBackFromASaveAsTheirOwnClasses) {
    Start({}, 0, {"open-zombie", "open-merchant", "open-visitor"});
    ZombieOnBoard();
    // Must be set before the merchant reaches its goal on the next lines, because its offers are
    // drawn then: 3 gives offer-2.
    ZazeZode::Common::RandomUtils::SetRandom(
        std::make_shared<ZazeZode::Common::ScriptedRandomGenerator>(std::vector<double>{3}));
    progress->SetSpecificProgress(Record(Merchant), 100);
    // Below the goal, so the visitor stays off the board and its record has a progress other than
    // 0 to save.
    progress->SetSpecificProgress(Record(Visitor), 40);

    const SavedBoard saved = Save();
    const Platform::JsonValue records =
        Platform::Json::Parse(saved.at("ProgressItemsState")).at("progress_items");
    // Asserted because the records are read by index below, in the order zombie, merchant,
    // visitor.
    ASSERT_EQ(records.size(), 3U);
    EXPECT_EQ(records[0].at("$type"),
              "Tarnwell.Game.Board.EnemyProgressItemSaveData, Tarnwell.Game");
    EXPECT_EQ(records[0].at("Id"), Zombie);
    EXPECT_EQ(records[0].at("Health"), 10);
    EXPECT_EQ(records[0].at("Limit"), 1);
    EXPECT_EQ(records[1].at("$type"), "Tarnwell.Game.Board.MerchantItemSaveData, Tarnwell.Game");
    EXPECT_EQ(records[1].at("Slots"), Platform::Json::Parse(R"({"slot-1": "offer-2"})"));
    EXPECT_FALSE(records[2].contains("$type")) << "a plain record carries no type name";
    EXPECT_EQ(records[2].at("Percents"), 40.0);

    Start(saved, 0, {"open-zombie", "open-merchant", "open-visitor"});
    EXPECT_EQ(Health(Zombie), 10);
    // Succeeds only if the type name in the save was used to create the record; a plain one would
    // have lost the slots.
    const auto merchant = std::dynamic_pointer_cast<MerchantItemSaveData>(Record(Merchant));
    ASSERT_NE(merchant, nullptr);
    EXPECT_EQ(merchant->Slots, (std::map<std::string, std::string>{{"slot-1", "offer-2"}}));
    EXPECT_FLOAT_EQ(Record(Visitor)->PercentsProgress, 40);
    // Saving the loaded board again gives the same data, so loading neither loses nor changes
    // anything that is saved.
    EXPECT_EQ(Save(), saved);
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

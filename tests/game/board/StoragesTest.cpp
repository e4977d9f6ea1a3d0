// Storages: bought, upgraded and brought back through one operation; items of the kinds a
// storage accepts go in up to the capacity of its level, a full one says so on the board;
// items come out one at a time as new items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/model/alerts/BlackAlertInfo.h"
#include "platform/json/Json.h"
#include "tests/game/board/ActiveItemsFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Active;
using Key = ZazeZode::Game::MergeItemKey;

class StoragesTest : public ActiveItemsTest {
protected:
    // Writes four sources into one journal, so a test can compare the order of events across
    // storages, slots and alerts, not just their count. The tests that use it call Start() first.
    void Follow() {
        subscriptions_.Add(storages->OnUpgrade().Subscribe(
            [this](const Key& key) { journal.push_back("upgraded " + key.ToString()); }));
        subscriptions_.Add(storages->OnChange().Subscribe(
            [this](const Key& key) { journal.push_back("changed " + key.ToString()); }));
        subscriptions_.Add(
            slots->CantEmptySlots().Subscribe([this] { journal.push_back("full"); }));
        subscriptions_.Add(
            bus->Receive<BlackAlertInfo>().Subscribe([this](const BlackAlertInfo& alert) {
                journal.push_back("alert " + alert.Text +
                                  (alert.AssetReference ? " with icon" : ""));
            }));
    }
    // An owned box on the board in slot 0, at the level.
    std::string OwnedBox(int level) {
        // The first call buys the box at level 0 and each further call raises it by one, so
        // OwnedBox(1) makes two calls. Slot 0 must be free beforehand, or the box would land
        // elsewhere and the id returned would be another item's.
        storages->UpgradeStorage(Key(Box));
        for (int i = 0; i < level; ++i) storages->UpgradeStorage(Key(Box));
        journal.clear();
        return ItemIn(0).Id;
    }
    // Dereferences the lookup unchecked, so the box must have been bought first.
    const StorageSaveData& BoxRecord() const { return *storages->GetStorageSaveData(Key(Box)); }

    Platform::CompositeDisposable subscriptions_;
};

TEST_F(StoragesTest, CapacityFollowsTheLevel) {
    Start();
    const struct {
        const std::string& kind;
        // A result of -1 stands for no capacity: a level above the top one, a level below zero and
        // a kind that is no storage all give it.
        int level, slots;
    } cases[] = {{Box, 0, 3},   {Box, 1, 5},   {Box, 2, -1},
                 {Box, -1, -1}, {Crate, 0, 2}, {Rock, 0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(storages->GetSlots(Key(c.kind), c.level), c.slots) << c.kind << " " << c.level;
    }
    // As a level, -1 means not bought yet, which is why 0 already counts as owned.
    EXPECT_EQ(storages->StorageLevel(Key(Box)), -1);
    EXPECT_FALSE(storages->IsMaxLevel(Key(Box)));
}

TEST_F(StoragesTest, UpgradingBuysThenRaisesTheLevelWhileTheStorageIsOnTheBoard) {
    Start();
    Follow();
    storages->UpgradeStorage(Key(Box));
    EXPECT_EQ(journal, (Journal{"upgraded box"}));
    EXPECT_EQ(KindAt(0), Box);
    EXPECT_EQ(storages->StorageLevel(Key(Box)), 0);
    EXPECT_TRUE(storages->IsOnField(Key(Box)));

    storages->UpgradeStorage(Key(Box));
    EXPECT_EQ(storages->StorageLevel(Key(Box)), 1);
    EXPECT_TRUE(storages->IsMaxLevel(Key(Box)));
    EXPECT_EQ(CountOf(Box), 1);

    // Were the level to run on to 2, GetSlots would return -1 rather than the 5 checked below.
    storages->UpgradeStorage(Key(Box));
    EXPECT_EQ(storages->StorageLevel(Key(Box)), 1) << "the top level holds";
    EXPECT_EQ(storages->GetSlots(Key(Box), storages->StorageLevel(Key(Box))), 5);
}

TEST_F(StoragesTest, AStorageBoughtOnAFullBoardIsRecordedAndComesBackWithTheNextPurchase) {
    Start();
    FillFrom(0);
    Follow();
    storages->UpgradeStorage(Key(Box));
    // "full" comes first: placing the box fails before the upgrade is announced, and the purchase
    // counts all the same.
    EXPECT_EQ(journal, (Journal{"full", "upgraded box"}));
    EXPECT_EQ(storages->StorageLevel(Key(Box)), 0);
    EXPECT_FALSE(storages->IsOnField(Key(Box)));

    // Slot 4 becomes the only free one, so the box can return nowhere else. Being owned but off
    // the board makes the next call place it instead of raising the level to 1.
    slots->RemoveItemFromSlotBySlotId(Slot(4));
    storages->UpgradeStorage(Key(Box));
    EXPECT_EQ(KindAt(4), Box);
    EXPECT_EQ(storages->StorageLevel(Key(Box)), 0) << "bringing it back is no upgrade";
}

TEST_F(StoragesTest, AStorageTakesTheKindsItAcceptsUpToItsCapacity) {
    Start();
    const std::string box = OwnedBox(1);
    Follow();
    // Odd slots get A1 and even ones A2: six items for a box that holds 5 at level 1.
    for (int i = 1; i <= 6; ++i) Put(i % 2 ? A1 : A2, i);

    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(storages->TryAddItem(ItemIn(i).Id, box)) << i;
        EXPECT_EQ(KindAt(i), "-");
    }
    EXPECT_EQ(BoxRecord().Items, (std::vector<Key>{Key(A1), Key(A2), Key(A1), Key(A2), Key(A1)}));
    EXPECT_EQ(CountOf(A1) + CountOf(A2), 1) << "stored items leave the registry";

    journal.clear();
    const std::string sixth = ItemIn(6).Id;
    EXPECT_FALSE(storages->TryAddItem(sixth, box));
    EXPECT_EQ(journal, (Journal{"alert Box is full"}));
    EXPECT_EQ(KindAt(6), A2);
}

TEST_F(StoragesTest, OnlyAnAcceptedKindGoesIntoAnOwnedStorage) {
    Start();
    const std::string box = OwnedBox(0);
    const std::string crate = Put(Crate, 1);  // on the board, never bought
    Follow();
    const std::string f1 = Put(F1, 2);
    const std::string rock = Put(Rock, 3);
    const std::string a1 = Put(A1, 4);
    const struct {
        const char* why;
        std::string dragged, target;
    } cases[] = {
        {"a kind for another storage", f1, box},      {"a kind for no storage", rock, box},
        {"a target that is no storage", a1, rock},    {"a storage not owned", f1, crate},
        {"a dragged item that is gone", "gone", box},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(storages->TryAddItem(c.dragged, c.target)) << c.why;
    }
    // A full storage raises an alert, but these refusals write nothing.
    EXPECT_TRUE(journal.empty()) << "no alert";
    EXPECT_TRUE(BoxRecord().Items.empty());
}

TEST_F(StoragesTest, TakingOutRemovesExactlyOneEntryOfTheKindAndIsSaved) {
    Start();
    const std::string box = OwnedBox(0);
    for (int i = 1; i <= 3; ++i) Put(i == 2 ? A2 : A1, i);
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(storages->TryAddItem(ItemIn(i).Id, box));
    Follow();

    // The box holds A1, A2, A1. Taking the first A1 leaves A2, A1, while taking the last would
    // leave A1, A2, so the order checked below tells the two apart.
    storages->TakeItem(BoxRecord(), Key(A1));
    EXPECT_EQ(journal, (Journal{"changed box"}));
    EXPECT_EQ(KindAt(1), A1) << "the free slot with the lowest index";
    EXPECT_EQ(BoxRecord().Items, (std::vector<Key>{Key(A2), Key(A1)}));

    const SavedBoard saved = Save();
    // Both sides are parsed, so spacing in the saved text does not matter.
    EXPECT_EQ(Platform::Json::Parse(saved.at("StoragesState")),
              Platform::Json::Parse(R"({"storages": [{"id": "box", "level": 0,
                  "items": [{"value": "a2"}, {"value": "a1"}]}]})"));
    Start(saved);
    EXPECT_EQ(BoxRecord().Items, (std::vector<Key>{Key(A2), Key(A1)}));
}

TEST_F(StoragesTest, NothingComesOutOntoAFullBoardOrOfAKindNotHeld) {
    Start();
    const std::string box = OwnedBox(0);
    Put(A1, 1);
    ASSERT_TRUE(storages->TryAddItem(ItemIn(1).Id, box));
    Follow();

    storages->TakeItem(BoxRecord(), Key(A3));
    EXPECT_EQ(CountOf(A3), 0) << "a kind the storage does not hold is not made";
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error).size(), 1U);
    // The box sits in slot 0 and storing A1 emptied slot 1, so filling from 1 leaves no free slot.
    FillFrom(1);
    storages->TakeItem(BoxRecord(), Key(A1));
    EXPECT_EQ(BoxRecord().Items, std::vector<Key>{Key(A1)});
    // Unlike a purchase on a full board, this refusal does not even write "full".
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

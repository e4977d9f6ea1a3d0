// Making board items: the creator by item info, the steps every new item brings and their
// order, where an item goes, refusals that leave nothing behind, and the effects of owning an
// item (energies, buffs) over a restart.

#include <gtest/gtest.h>

#include <string>

#include "tests/game/board/BoardFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Kinds;

// Makes items through the factory, directly or with the fixture's Put, and checks three things
// together: the board and registry, the journal of calls to neighbouring services, and the log. A
// successful creation passes through a fixed order of steps with the placement in the middle. A
// refused one has to stop before the first of them, so its journal stays empty and the states stay
// as they were. Effects of owned items are followed further, through removal and restart.
class ItemsFactoryTest : public BoardTest {};

TEST_F(ItemsFactoryTest, EachInfoClassHasItsCreatorAndAKindWithoutInfoHasNone) {
    Start({}, false);
    const struct {
        const std::string& kind;
        const char* creator;  // nullptr: none
    } cases[] = {
        {A1, "MergeItemCreator"},        {Station, "StationItemCreator"},
        {Storage, "StorageItemCreator"}, {Enemy, "EnemyItemCreator"},
        {Chest, "ChestItemCreator"},     {NoInfo, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const IItemCreator* creator = factory->GetItemCreator(*storage->GetItemData(c.kind));
        if (!c.creator) {
            EXPECT_EQ(creator, nullptr);
            continue;
        }
        // An assert, because typeid on a null creator would throw instead of failing the check.
        ASSERT_NE(creator, nullptr);
        // Searches within the described name, so the class may be written with its namespace
        // around it.
        EXPECT_NE(Platform::DescribeType(typeid(*creator)).find(c.creator), std::string::npos);
    }
}

TEST_F(ItemsFactoryTest, ANewItemIsPlacedThenReportedDiscoveredAndRewardedInThatOrder) {
    Start({}, false);
    const std::optional<ItemSaveData> item = factory->CreateItem(Rewarding, {}, {}, nullptr);
    ASSERT_TRUE(item);
    // Energy and timer are set up before the slot is filled, so listeners to the placement find
    // them ready. The spawn rewards come last, when the item already holds its slot and further
    // items can be placed around it.
    EXPECT_EQ(journal,
              (Journal{"energy " + Rewarding, "timer", "created in 0", "feat created " + Rewarding,
                       "opened " + Rewarding, "chain " + Rewarding, "tutorial", "rewards 1"}));
    EXPECT_EQ(item->DataId, Rewarding);
    // The returned item, the registry and the slot have to agree on one id; a mismatch would leave
    // a slot pointing at nothing.
    EXPECT_EQ(storage->GetItem(item->Id)->DataId, Rewarding);
    EXPECT_EQ(slots->FieldSlots()[0].ItemId(), item->Id);
}

TEST_F(ItemsFactoryTest, AChestGetsItsCounterBeforeItIsPlaced) {
    Start({}, false);
    const std::optional<ItemSaveData> chest = factory->CreateItem(Chest, Slot(3), {}, nullptr);
    ASSERT_TRUE(chest);
    ASSERT_GE(journal.size(), 3U);
    // The counter is entered under the new item's id before the placement, so whoever hears of the
    // placement can already read the chest's uses.
    EXPECT_EQ(journal[1], "chest counter " + chest->Id);
    EXPECT_EQ(journal[3], "created in 3");
}

TEST_F(ItemsFactoryTest, WithoutATargetTheItemTakesTheFreeSlotWithTheLowestIndex) {
    Start({}, false);
    // Leaves slot 4 as a gap between taken slots: a search for the first slot after the last item
    // would give 6 instead.
    for (int i : {0, 1, 2, 3, 5}) Put(Rock, i);
    // The source does not affect where the item goes. It is only handed on in the event, as the
    // second slot of the pair checked below.
    std::optional<SlotId> source = Slot(0);
    std::vector<CreateItemInfo> created;
    Platform::Disposable subscription = slots->OnCreateItem().Subscribe(
        [&](const CreateItemInfo& info) { created.push_back(info); });

    ASSERT_TRUE(factory->CreateItem(A1, {}, source, nullptr));
    EXPECT_EQ(KindAt(4), A1);
    ASSERT_EQ(created.size(), 1U);
    EXPECT_EQ(created[0], (CreateItemInfo{Slot(4), Slot(0)}));
}

TEST_F(ItemsFactoryTest, ARefusedItemLeavesTheBoardTheRegistryAndTheServicesUntouched) {
    Start({}, false);
    const std::string rock = Put(Rock, 1);
    // The stale case shows that a slot is found by index and id together: index 1 exists on this
    // field, but not with that id.
    const struct {
        const char* why;
        std::string kind;
        std::optional<SlotId> target;
        std::string logged;  // empty: silent
    } cases[] = {
        {"a kind without row", "no-such-kind", std::nullopt, ""},
        {"a kind without creator", NoInfo, std::nullopt, ""},
        {"a slot the field lacks", A1, SlotId{1, "stale"}, "has no slot 1 stale"},
        {"a slot that holds an item", A1, Slot(1), "holds " + rock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Drops the entries from placing the rock or from an earlier case, so the journal holds
        // only what this refusal did.
        journal.clear();
        // Both states are compared as whole texts, so a half-made item would show whether it was
        // left in a slot or only in the registry.
        const std::string before = slotsState->Serialize() + storageState->Serialize();
        EXPECT_FALSE(factory->CreateItem(c.kind, c.target, {}, nullptr));
        EXPECT_EQ(journal, Journal{});
        EXPECT_EQ(slotsState->Serialize() + storageState->Serialize(), before);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, c.logged));
        }
    }
    EXPECT_EQ(KindAt(1), Rock);

    // Fills the rest of the 12 slots; slot 1 is skipped because it still holds the rock.
    for (int i = 0; i < 12; ++i) {
        if (i != 1) Put(Rock, i);
    }
    journal.clear();
    EXPECT_FALSE(factory->CreateItem(A1, {}, {}, nullptr));
    EXPECT_EQ(journal, Journal{});
    // Still one item for each slot: the refused item was not left in the registry.
    EXPECT_EQ(storage->Items().size(), 12U);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "No free slot for a new a1"));
}

TEST_F(ItemsFactoryTest, SpawnRewardsWithoutARewardsServiceAreLoggedAndTheItemStillMade) {
    Start({}, false, /*withRewards=*/false);
    // The item is already on the board when its rewards come up, so the missing service costs the
    // rewards and not the item.
    EXPECT_TRUE(factory->CreateItem(Rewarding, {}, {}, nullptr));
    EXPECT_EQ(KindAt(0), Rewarding);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "No rewards service"));
}

TEST_F(ItemsFactoryTest, AKindsBuffsLastAsLongAsItsItemsAndComeBackAfterARestart) {
    Start({}, false);
    const std::string first = Put(Buffed, 0);
    const std::string second = Put(Buffed, 1);
    // Two items of one kind share a single entry that counts them, so the entry has to outlive the
    // first removal.
    ASSERT_EQ(neighbours->buffs.size(), 1U);
    EXPECT_EQ(neighbours->buffs.begin()->second, 2);

    slots->RemoveItemFromSlot(first);
    EXPECT_EQ(neighbours->buffs.begin()->second, 1) << "one item's buffs end with it";

    Start(Save(), false);
    ASSERT_EQ(neighbours->buffs.size(), 1U);
    // The count after the restart comes from the one item still on the board: 1, neither lost nor
    // added twice.
    EXPECT_EQ(neighbours->buffs.begin()->second, 1);
    // The id taken before the restart still names the item, and removing this last one takes the
    // entry away as well.
    slots->RemoveItemFromSlot(second);
    EXPECT_TRUE(neighbours->buffs.empty());
}

TEST_F(ItemsFactoryTest, ANewQuestTierCountsEveryItemOnTheBoardAsPresentAndMerged) {
    Start({}, false);
    Put(A1, 0);
    Put(Rock, 1);
    // Clears what the two placements journaled themselves, so only the recount for the new tier
    // remains.
    journal.clear();
    neighbours->tierChanged.OnNext();
    // Two entries per item, one as present and one as merged. The rock counts as merged too,
    // although it was simply placed.
    EXPECT_EQ(journal, (Journal{"feat created a1 (on board)", "feat merged a1",
                                "feat created rock (on board)", "feat merged rock"}));
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

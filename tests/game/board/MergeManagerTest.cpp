// Merging: which pairs merge over the chains, what a merge does and in which order, the
// grades the player sees, and the first station of a new game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/board/BoardFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Kinds;
using ZazeZode::Game::MergeItemKey;

// Adds nothing to the board fixture and only gives these tests a suite of their own.
class MergeManagerTest : public BoardTest {};

TEST_F(MergeManagerTest, TwoItemsMergeIntoTheNextGradeOfTheirChainOrNotAtAll) {
    const struct {
        const char* name;
        std::string dragged, target;
        std::vector<std::string> openFeatures;
        std::vector<MergeItemKey> onlyKinds;
        const char* result;  // nullptr: refused
    } cases[] = {
        {"within a chain", A1, A1, {}, {}, "a2"},
        {"to the last grade", A2, A2, {}, {}, "a3"},
        {"the last grade with its top item closed", A3, A3, {}, {}, nullptr},
        {"the last grade with its top item open", A3, A3, {"open-a"}, {}, "a-top"},
        {"the last grade, top item without condition", F2, F2, {}, {}, "f-top"},
        {"a top item is in no chain", FTop, FTop, {}, {}, nullptr},
        {"the last grade without top item", G2, G2, {}, {}, nullptr},
        {"kinds in no chain", Rock, Rock, {}, {}, nullptr},
        {"different kinds", A1, A2, {}, {}, nullptr},
        {"a kind outside the allowed ones", A1, A1, {}, {MergeItemKey(F1)}, nullptr},
        {"a kind among the allowed ones", F1, F1, {}, {MergeItemKey(F1)}, "f2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Not a first launch, so no station is put on the board and the two items placed below are
        // the only ones. The item count after the merge relies on this.
        Start({}, false);
        neighbours->openFeatures.insert(c.openFeatures.begin(), c.openFeatures.end());
        // An empty list sets no restriction: the rows without allowed kinds still merge.
        mergeManager->SetAvailableItems(c.onlyKinds);
        const std::string dragged = Put(c.dragged, 0);
        const std::string target = Put(c.target, 4);
        // Slots and storage together, taken after the items are placed, so that a refusal can be
        // shown to leave both exactly as they were.
        const std::string before = slotsState->Serialize() + storageState->Serialize();
        journal.clear();

        // Asked before the merge, while both ids still exist. It must give the same answer as the
        // merge itself.
        EXPECT_EQ(mergeManager->CheckMergeItems(dragged, target), c.result != nullptr);
        const bool merged = mergeManager->TryMergeItems(dragged, Slot(4));
        EXPECT_EQ(merged, c.result != nullptr);
        if (c.result) {
            // The result appears in the target's slot and the dragged item's slot becomes free.
            // One item is left in the storage, so neither of the two merged ones lingers there.
            EXPECT_EQ(KindAt(0), "-");
            EXPECT_EQ(KindAt(4), c.result);
            EXPECT_EQ(storage->Items().size(), 1U);
        } else {
            EXPECT_EQ(journal, Journal{});
            EXPECT_EQ(slotsState->Serialize() + storageState->Serialize(), before);
        }
    }
}

TEST_F(MergeManagerTest, AMergeRemovesBothItemsBeforeItCreatesTheNextAndThenAnnouncesIt) {
    // A generator pair is used because its merge also touches energy and timers, which puts more
    // steps into the journal than a plain item would.
    Start({}, false);
    const std::string dragged = Put(G1, 2);
    const std::string target = Put(G1, 7);
    journal.clear();
    ASSERT_TRUE(mergeManager->TryMergeItems(dragged, Slot(7)));
    EXPECT_EQ(journal, (Journal{"removed from 2", "removed from 7", "energy g2", "timer",
                                "created in 7", "feat created g2", "opened g2", "chain g2",
                                "tutorial", "feat merged g2", "progress g2", "merged in 7"}));
    // The new generator's timer is told which two it was made from, dragged first, after
    // both left the board: it keeps the shorter time and the higher count of the two.
    const std::string made = slots->FieldSlots()[7].ItemId();
    // Asserted first because the next line dereferences the timer.
    ASSERT_TRUE(neighbours->timers.at(made));
    EXPECT_EQ(neighbours->timers.at(made)->Items, (std::vector<std::string>{dragged, target}));
}

TEST_F(MergeManagerTest, AnItemDroppedOnItsOwnSlotOrAStaleOrFreeSlotDoesNotMerge) {
    Start({}, false);
    const std::string item = Put(A1, 3);
    // A partner that would merge with the item in slot 3, so the refusal for slot 5 below can only
    // come from the stale id.
    Put(A1, 5);
    journal.clear();
    EXPECT_FALSE(mergeManager->TryMergeItems(item, Slot(3)));
    // The index is right but the item id is not the one in the slot. A slot id that no longer
    // matches its content is refused instead of merging with whatever stands there now.
    EXPECT_FALSE(mergeManager->TryMergeItems(item, SlotId{5, "stale"}));
    EXPECT_FALSE(mergeManager->TryMergeItems(item, Slot(8)));
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(KindAt(3), A1);
    EXPECT_EQ(storage->Items().size(), 2U);
}

TEST_F(MergeManagerTest, GradesCountOnlyTheKeysThatShowAGrade) {
    Start({}, false);
    // Grade and position differ where a chain shows a grade from its first key on: g1 has grade 1
    // at position 0, but a1 has grade 0 there. A kind outside all chains has position -1 and grade
    // 0, so grade 0 alone does not tell the two apart.
    const struct {
        const std::string& kind;
        int grade;
        int position;
        bool isMax;
    } cases[] = {
        {A1, 0, 0, false},    {A2, 1, 1, false},      {A3, 2, 2, true}, {F1, 0, 0, false},
        {F2, 1, 1, true},     {G1, 1, 0, false},      {G2, 2, 1, true}, {Rock, 0, -1, false},
        {ATop, 0, -1, false}, {Station2, 2, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(mergeManager->GetItemGrade(c.kind), c.grade);
        EXPECT_EQ(mergeManager->GetPositionInChain(c.kind), c.position);
        EXPECT_EQ(mergeManager->IsMaxGrade(c.kind), c.isMax);
    }
    const ZazeZode::Game::ItemChainData* chain = mergeManager->GetItemChain(MergeItemKey(A2));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->Id, "chain-a");
    // The chain has a top item, but it counts only while its feature is open: false here and true
    // once "open-a" is added.
    EXPECT_FALSE(mergeManager->HasAvailableMaxItemInGrade(*chain));
    neighbours->openFeatures.insert("open-a");
    EXPECT_TRUE(mergeManager->HasAvailableMaxItemInGrade(*chain));
    // This chain has no top item at all, so the answer is false whatever is open.
    EXPECT_FALSE(
        mergeManager->HasAvailableMaxItemInGrade(*mergeManager->GetItemChain(MergeItemKey(G1))));
}

TEST_F(MergeManagerTest, OnlyTheFirstLaunchPutsTheFirstStationOnTheBoard) {
    Start({}, /*firstLaunch=*/true);
    ASSERT_EQ(storage->Items().size(), 1U);
    EXPECT_EQ(KindAt(0), Station);
    EXPECT_EQ(slots->FieldId(), FieldId("3x4"));

    // Starts again from the save of the first launch: the station comes back from the save and no
    // second one is added.
    Start(Save(), /*firstLaunch=*/false);
    ASSERT_EQ(storage->Items().size(), 1U);
    EXPECT_EQ(KindAt(0), Station);
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

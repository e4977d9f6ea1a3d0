// The field of slots: a new game's field, lookups, swaps and removals and their events, field
// changes, and what a restored board does with a field or slots that no longer fit.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "tests/game/board/BoardFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Kinds;

// Uses BoardTest as it is. A slot is addressed by an index together with an id, so the tests take
// current addresses from Slot(i) and build outdated ones by hand. Changes are checked from several
// sides: the slots themselves, the item registry in storage, the saved text of slotsState and the
// events in the journal. Calling Start with an edited Save plays a restart from a damaged save.
class SlotsManagerTest : public BoardTest {};

TEST_F(SlotsManagerTest, ANewGameHasTheStartingFieldWithEverySlotFree) {
    Start({}, /*firstLaunch=*/false);
    EXPECT_EQ(slots->FieldId(), FieldId("3x4"));
    ASSERT_EQ(slots->FieldSlots().size(), 12U);
    std::set<std::string> ids;
    for (int i = 0; i < 12; ++i) {
        const SlotSaveData& slot = slots->FieldSlots()[i];
        EXPECT_TRUE(slot.IsEmpty());
        EXPECT_EQ(slot.SlotId().Index, i);
        // The field is 3 columns wide and 4 rows high, with indexes running along the rows: slot 4
        // is in row 1, column 1.
        EXPECT_EQ(slot.RowNumber(), i / 3);
        EXPECT_EQ(slot.ColumnNumber(), i % 3);
        ids.insert(slot.SlotId().Id);
    }
    EXPECT_EQ(ids.size(), 12U) << "every slot has an id of its own";
    // The new field counts as a change, so it is due for saving before the player has done
    // anything.
    EXPECT_TRUE(slotsState->IsChanged());

    const Platform::JsonValue saved = Platform::Json::Parse(slotsState->Serialize());
    // These key names are the save format, capital letter in Slot_id included. Renaming one would
    // make existing saves unreadable.
    EXPECT_EQ(saved.at("field_data_id"), FieldId("3x4"));
    EXPECT_EQ(saved.at("field_slots").size(), 12U);
    EXPECT_EQ(saved.at("field_slots")[4].at("item_id"), "");
    EXPECT_EQ(saved.at("field_slots")[4].at("Slot_id").at("index"), 4);
}

TEST_F(SlotsManagerTest, LookupsOfFreeFullAndUnknownSlots) {
    Start({}, false);
    EXPECT_EQ(slots->GetSlotIdByItemId("not-on-board"), SlotId::None());
    EXPECT_EQ(SlotId::None().Index, -1);
    // The index alone is not enough: slot 0 exists, but with another id, so the lookup gives null.
    // IsEmptySlot answers false for such an address even though slot 0 is free.
    EXPECT_EQ(slots->GetSlotItem(SlotId{0, "stale"}), nullptr);
    EXPECT_FALSE(slots->IsEmptySlot(SlotId{0, "stale"}));

    const std::string first = Put(Rock, 0);
    Put(Rock, 1);
    EXPECT_EQ(slots->GetSlotIdByItemId(first), Slot(0));
    // Ten slots are free at this point and the lowest is expected, so callers can rely on the
    // order in which slots fill.
    EXPECT_EQ(slots->RandomEmptySlot(), Slot(2));
    for (int i = 2; i < 12; ++i) Put(Rock, i);
    // On a full field the answer is no value at all, not SlotId::None().
    EXPECT_EQ(slots->RandomEmptySlot(), std::nullopt);
    EXPECT_FALSE(slots->IsHaveEmptySlot());
}

TEST_F(SlotsManagerTest, ASwapWithAFreeSlotMovesTheItemAndReportsTheSlotsInTheOrderGiven) {
    Start({}, false);
    const std::string rock = Put(Rock, 2);
    std::vector<SlotsManager::SwapItemEvent> swaps;
    Platform::Disposable subscription = slots->OnSwapItem().Subscribe(
        [&](const SlotsManager::SwapItemEvent& swap) { swaps.push_back(swap); });

    // The free slot is passed first and the occupied one second. The item moves from 2 to 7, and
    // the event repeats the arguments as given rather than as source and target.
    slots->SwapItems(Slot(7), Slot(2));
    EXPECT_EQ(KindAt(7), Rock);
    EXPECT_EQ(KindAt(2), "-");
    EXPECT_EQ(slots->GetSlotIdByItemId(rock), Slot(7));
    ASSERT_EQ(swaps.size(), 1U);
    EXPECT_EQ(swaps[0].first, Slot(7));
    EXPECT_EQ(swaps[0].second, Slot(2));
}

TEST_F(SlotsManagerTest, ARemovalIsAnnouncedOnceTheItemHasLeftTheSlotAndTheRegistry) {
    Start({}, false);
    const std::string rock = Put(Rock, 5);
    // The expectations in the handler prove nothing if it is never called, so this flag records
    // that it ran.
    bool checked = false;
    Platform::Disposable subscription =
        slots->OnRemoveItem().Subscribe([&](const SlotsManager::RemoveItemEvent& event) {
            // The event carries the slot and the item id by value of what was removed. Listeners
            // can no longer look either up, since by now the slot is free and the registry has
            // forgotten the item.
            EXPECT_EQ(event.first, Slot(5));
            EXPECT_EQ(event.second, rock);
            EXPECT_TRUE(slots->IsEmptySlot(Slot(5)));
            EXPECT_EQ(storage->GetItem(rock), nullptr);
            checked = true;
        });
    slots->RemoveItemFromSlot(rock);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(storage->Items().empty());

    // Nothing more to remove: no event.
    journal.clear();
    // The first call names an item that is gone, the second a slot that is already free. Both pass
    // without an event.
    slots->RemoveItemFromSlot(rock);
    slots->RemoveItemFromSlotBySlotId(Slot(5));
    EXPECT_EQ(journal, Journal{});
}

// The growth is from 12 to 20 slots. Items keep their index, not their place on the grid: index 5
// was row 1, column 2 on the field 3 wide and becomes row 1, column 1 on the field 4 wide.
TEST_F(SlotsManagerTest, ALargerFieldKeepsTheItemsByIndexWithNewSlotIdsAndOneEvent) {
    Start({}, false);
    std::vector<std::string> kinds;
    std::vector<std::string> oldIds;
    for (int i = 0; i < 12; ++i) {
        // Leaves slots 3 and 8 free and alternates two kinds in the others, so a shifted item or a
        // closed gap shows up as a wrong kind.
        if (i % 5 != 3) Put(i % 2 ? Rock : A1, i);
        kinds.push_back(KindAt(i));
        oldIds.push_back(Slot(i).Id);
    }
    journal.clear();

    ASSERT_TRUE(slots->SetNewField(FieldId("4x5")));
    EXPECT_EQ(journal, Journal{"field changed"});
    EXPECT_EQ(slots->FieldId(), FieldId("4x5"));
    ASSERT_EQ(slots->FieldSlots().size(), 20U);
    for (int i = 0; i < 20; ++i) {
        const SlotSaveData& slot = slots->FieldSlots()[i];
        EXPECT_EQ(KindAt(i), i < 12 ? kinds[i] : "-") << i;
        EXPECT_EQ(slot.SlotId().Index, i);
        EXPECT_EQ(slot.RowNumber(), i / 4) << i;
        EXPECT_EQ(slot.ColumnNumber(), i % 4) << i;
        if (i < 12) {
            EXPECT_NE(slot.SlotId().Id, oldIds[i]) << i;
        }
    }
    // Index 0 still exists, but an address kept from before the change no longer finds it. Holders
    // of a SlotId have to fetch it again after a field change.
    EXPECT_EQ(slots->GetSlotItem(SlotId{0, oldIds[0]}), nullptr) << "old ids are stale";
}

TEST_F(SlotsManagerTest, AFieldChangeThatWouldDropItemsOrNamesNoRowIsRefused) {
    Start({}, false);
    ASSERT_TRUE(slots->SetNewField(FieldId("4x5")));
    Put(Rock, 13);
    // Taken after the item is placed, so the comparison below shows that both refusals leave the
    // whole saved state as it was.
    const std::string before = slotsState->Serialize();
    journal.clear();

    // The smaller field ends at index 11, so the item in 13 would have no slot. The call returns
    // false and the log names the slot in the way.
    EXPECT_FALSE(slots->SetNewField(FieldId("3x4")));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "slot 13 holds an item"));
    EXPECT_FALSE(slots->SetNewField("no-such-field"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "No field row with id no-such-field"));
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(slotsState->Serialize(), before);

    // Smaller is fine while the slots beyond it are free.
    slots->RemoveItemFromSlotBySlotId(Slot(13));
    Put(Rock, 11);
    // Fifteen slots replace twenty, and the item in 11 lies within them and stays.
    EXPECT_TRUE(slots->SetNewField(FieldId("3x5")));
    EXPECT_EQ(slots->FieldSlots().size(), 15U);
    EXPECT_EQ(KindAt(11), Rock);
}

TEST_F(SlotsManagerTest, ASavedFieldWithoutRowFallsBackToTheStartingFieldAndKeepsWhatFits) {
    Start({}, false);
    ASSERT_TRUE(slots->SetNewField(FieldId("4x5")));
    // Index 11 is the last one of the starting field and 12 the first beyond it, so the two items
    // stand on either side of the limit.
    const std::string kept = Put(A1, 11);
    const std::string lost = Put(Buffed, 12);
    Platform::JsonValue saved = Platform::Json::Parse(slotsState->Serialize());
    saved["field_data_id"] = "a-field-of-an-old-version";
    // The registry in this save still lists both items. Only the text of the slots is exchanged
    // for the edited one.
    SavedBoard board = Save();
    board["SlotsState"] = saved.dump();

    Start(board, false);
    EXPECT_EQ(slots->FieldId(), FieldId("3x4"));
    ASSERT_EQ(slots->FieldSlots().size(), 12U);
    // The slot holds the same item id as before, so the item was kept and not created anew.
    EXPECT_EQ(slots->FieldSlots()[11].ItemId(), kept);
    EXPECT_EQ(storage->GetItem(lost), nullptr) << "an item without slot leaves the registry";
    EXPECT_EQ(storage->Items().size(), 1U);
    EXPECT_TRUE(neighbours->buffs.empty()) << "the dropped item's buffs are not in force";
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "a-field-of-an-old-version has no row"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, lost));
}

TEST_F(SlotsManagerTest, SavedSlotsThatDoNotFitTheirFieldAreMadeAgainByPosition) {
    Start({}, false);
    Put(A1, 0);
    Put(Rock, 4);
    Platform::JsonValue saved = Platform::Json::Parse(slotsState->Serialize());
    const struct {
        const char* fault;
        // The lambdas below capture nothing and so convert to plain function pointers.
        void (*damage)(Platform::JsonValue& slots);
    } cases[] = {
        {"a slot missing", [](Platform::JsonValue& s) { s.erase(s.size() - 1); }},
        {"an index out of place", [](Platform::JsonValue& s) { s[4]["Slot_id"]["index"] = 9; }},
        {"two slots with one id",
         [](Platform::JsonValue& s) { s[1]["Slot_id"] = s[0]["Slot_id"]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each case damages a copy, so the faults do not add up.
        Platform::JsonValue damaged = saved;
        c.damage(damaged["field_slots"]);
        // The other states come from the board of the previous case. Its two items have survived,
        // so the item ids in the damaged text still find them.
        SavedBoard board = Save();
        board["SlotsState"] = damaged.dump();
        Start(board, false);
        ASSERT_EQ(slots->FieldSlots().size(), 12U);
        EXPECT_EQ(KindAt(0), A1);
        // Position in the list decides, not the saved index: in the second case this entry claimed
        // index 9, and its rock is still expected in slot 4.
        EXPECT_EQ(KindAt(4), Rock);
        // After the case with one id for two slots, the address of slot 1 has to lead to slot 1
        // and not to slot 0.
        EXPECT_EQ(slots->GetSlotItem(Slot(1))->SlotId().Index, 1);
        EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "do not match the field"));
    }
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

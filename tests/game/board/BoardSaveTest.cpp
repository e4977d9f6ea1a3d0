// The board's saved states: a full 5x7 board comes back whole after a restart, in the saved
// form the save module writes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "tests/game/board/BoardFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Kinds;

// Writes a board to its saved texts, then either starts a second board from them and compares it
// with copies taken before the restart, or parses the texts and checks their keys. The saved texts
// are the only link between the two boards, so a value lost on the way shows up as a difference.
// The last test leaves the texts aside and checks the changed flags of the states.
class BoardSaveTest : public BoardTest {};

TEST_F(BoardSaveTest, AFullLargestBoardComesBackWholeAfterARestart) {
    Start({}, false);
    ASSERT_TRUE(slots->SetNewField(FieldId("5x7")));
    const std::vector<std::string> kinds = {A1, A2, F1, G1, Rock, Station, Chest, Storage, Enemy};
    // Nine kinds over 35 slots make three full rounds and eight more, so the first eight kinds
    // stand on the board four times and Enemy three times.
    for (int i = 0; i < 35; ++i) Put(kinds[i % kinds.size()], i);
    ASSERT_FALSE(slots->IsHaveEmptySlot());
    const std::vector<SlotSaveData> slotsBefore = slots->FieldSlots();
    const std::vector<ItemSaveData> itemsBefore = storage->Items();
    const SavedBoard saved = Save();

    Start(saved, false);
    EXPECT_EQ(slots->FieldId(), FieldId("5x7"));
    // An assert, since the loop below indexes up to 34 and would read past the end of a shorter
    // field.
    ASSERT_EQ(slots->FieldSlots().size(), 35U);
    for (int i = 0; i < 35; ++i) {
        const SlotSaveData& slot = slots->FieldSlots()[i];
        EXPECT_EQ(slot.SlotId(), slotsBefore[i].SlotId()) << i;
        EXPECT_EQ(slot.ItemId(), slotsBefore[i].ItemId()) << i;
        // Slots run row by row, five to a row: slot 17 is row 17 / 5 = 3, column 17 % 5 = 2.
        EXPECT_EQ(slot.RowNumber(), i / 5) << i;
        EXPECT_EQ(slot.ColumnNumber(), i % 5) << i;
        // Compares addresses, so the lookup by an id from before the restart must lead to the
        // field's own slot and not to an equal copy.
        EXPECT_EQ(slots->GetSlotItem(slotsBefore[i].SlotId()), &slot) << i;
    }
    EXPECT_EQ(storage->Items(), itemsBefore);
    EXPECT_EQ(Save(), saved) << "a restored board saves the same texts";
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

TEST_F(BoardSaveTest, TheStatesAreWrittenUnderTheirClassNamesInTheirJsonForm) {
    Start({}, false);
    const std::string item = Put(A2, 1);
    const SavedBoard saved = Save();
    ASSERT_EQ(saved.count("SlotsState"), 1U);
    ASSERT_EQ(saved.count("ItemStorageState"), 1U);

    const Platform::JsonValue board = Platform::Json::Parse(saved.at("SlotsState"));
    const Platform::JsonValue slot = board.at("field_slots")[1];
    EXPECT_EQ(slot.at("item_id"), item);
    EXPECT_EQ(slot.at("Slot_id").at("index"), 1);
    EXPECT_EQ(slot.at("Slot_id").at("id"), Slot(1).Id);
    EXPECT_EQ(board.at("field_data_id"), FieldId("3x4"));

    const Platform::JsonValue registry = Platform::Json::Parse(saved.at("ItemStorageState"));
    ASSERT_EQ(registry.at("items").size(), 1U);
    EXPECT_EQ(registry.at("items")[0].at("id"), item);
    EXPECT_EQ(registry.at("items")[0].at("data_id"), A2);
}

TEST_F(BoardSaveTest, AStateWrittenByAnyChangeIsMarkedForTheNextSave) {
    Start({}, false);
    // The cases build on each other and must keep their order: the new item takes slot 0, the swap
    // carries it to slot 5, and the removal takes it from there.
    const struct {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"a new item", [this] { factory->CreateItem(Rock, {}, {}, nullptr); }},
        {"a swap", [this] { slots->SwapItems(Slot(0), Slot(5)); }},
        {"a removal", [this] { slots->RemoveItemFromSlotBySlotId(Slot(5)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Cleared before each change, or the flag left by the previous case would pass for this
        // one.
        slotsState->SetChanged(false);
        c.apply();
        EXPECT_TRUE(slotsState->IsChanged());
    }
    EXPECT_TRUE(storageState->IsChanged());
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

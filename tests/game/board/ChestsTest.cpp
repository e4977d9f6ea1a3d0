// Chests: a board chest grants one draw per use and its last use takes it away; on a full
// board only that last use is allowed; the uses left are saved. A config chest grants all
// its rewards at once and lists what it gave, piece by piece.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "tests/game/board/ActiveItemsFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Active;

// Opens board chests by item id and config chests by name, then reads the outcome from the chest
// records, the board's slots and the journal, whose order is part of what is checked. A board
// chest starts with three uses and loses its record together with its item. Several tests change
// the chest records directly to reach a given count, or a missing record, without making draws.
class ChestsTest : public ActiveItemsTest {
protected:
    int UsesLeft(const std::string& id) const {
        // A missing record gives -1, which keeps a chest that is gone apart from one with 0 uses.
        const ChestSaveData* chest = Get<ChestsState>()->Find(id);
        return chest ? chest->UseCountAvailable : -1;
    }
};

TEST_F(ChestsTest, AChestGrantsOneDrawPerUseAndItsLastUseTakesItAway) {
    Start();
    const std::string chest = Put(Chest, 4);
    // The handler reads the slot's kind while the event runs, so the journal proves that the chest
    // still stands in its slot when its disappearance is announced.
    Platform::Disposable watch =
        chestsManager->OnDisappeared().Subscribe([this](const SlotId& slot) {
            journal.push_back("disappeared from " + std::to_string(slot.Index) + " holding " +
                              KindAt(slot.Index));
        });
    EXPECT_EQ(UsesLeft(chest), 3);
    EXPECT_TRUE(chestsManager->IsClosedChest(chest));

    ASSERT_TRUE(chestsManager->TryOpenChestItem(chest));
    // Closed means not yet used: the first draw ends it although two uses remain.
    EXPECT_FALSE(chestsManager->IsClosedChest(chest));
    ASSERT_TRUE(chestsManager->TryOpenChestItem(chest));
    EXPECT_EQ(UsesLeft(chest), 1);
    ASSERT_TRUE(chestsManager->TryOpenChestItem(chest));
    // The chest's disappearance is journaled before the last draw, unlike the first two uses,
    // where the chest stays. That order is what lets the last draw take the chest's own slot.
    EXPECT_EQ(journal,
              (Journal{"rock x1 from 4", "rock x1 from 4", "disappeared from 4 holding chest",
                       "feat open chest chest", "rock x1"}))
        << "the last draw is placed without a flight";
    EXPECT_EQ(UsesLeft(chest), -1);
    EXPECT_EQ(CountOf(Chest), 0);
    EXPECT_EQ(CountOf(Rock), 3);
    EXPECT_FALSE(chestsManager->TryOpenChestItem(chest));
}

TEST_F(ChestsTest, OnAFullBoardOnlyTheLastUseOpens) {
    const struct {
        int usesLeft;
        bool opens;
    } cases[] = {{2, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.usesLeft << " uses left");
        Start();
        const std::string chest = Put(Chest, 5);
        // Lowers the record from 3 to the wanted count without drawing: one step for 2 uses left,
        // two steps for 1.
        for (int i = c.usesLeft; i < 3; ++i) Get<ChestsState>()->DecreaseUseCount(chest);
        // Filled after the chest is placed in slot 5, so the only slot that can come free is the
        // chest's own.
        FillFrom(0);

        EXPECT_EQ(chestsManager->TryOpenChestItem(chest), c.opens);
        EXPECT_EQ(KindAt(5), c.opens ? Rock : Chest) << "the draw takes the freed slot";
        EXPECT_EQ(UsesLeft(chest), c.opens ? -1 : c.usesLeft);
    }
}

TEST_F(ChestsTest, AUseIsKeptWhenItsDrawCannotBeTakenOrTheChestHasNoRecord) {
    Start();
    const std::string chest = Put(Chest, 0);
    rewards->refuse = true;
    EXPECT_FALSE(chestsManager->TryOpenChestItem(chest));
    // The refused draw costs nothing: the count is still the initial 3.
    EXPECT_EQ(UsesLeft(chest), 3);

    // Lifted so that the second failure can come only from the missing record.
    rewards->refuse = false;
    Get<ChestsState>()->RemoveChest(chest);
    EXPECT_FALSE(chestsManager->TryOpenChestItem(chest));
    // A chest without a record still reads as closed, so closed alone does not mean that it can be
    // opened.
    EXPECT_TRUE(chestsManager->IsClosedChest(chest));
    EXPECT_EQ(KindAt(0), Chest);
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error).size(), 1U);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ChestsTest, ARestartKeepsTheUsesLeftOfEveryChest) {
    Start();
    const std::string first = Put(Chest, 0);
    const std::string second = Put(Chest, 1);
    ASSERT_TRUE(chestsManager->TryOpenChestItem(first));
    const SavedBoard saved = Save();
    // The whole record is compared after parsing, so spacing in the text does not matter but an
    // extra field would fail. The record is keyed by the item's id and repeats it inside, with 3 -
    // 1 = 2 uses left.
    EXPECT_EQ(
        Platform::Json::Parse(saved.at("ChestsState")).at("chests").at(first),
        Platform::Json::Parse(R"({"item_id": ")" + first + R"(", "use_count_available": 2})"));

    Start(saved);
    EXPECT_EQ(UsesLeft(first), 2);
    EXPECT_EQ(UsesLeft(second), 3);
    // The record holds no separate opened flag, so the count alone has to tell: 2 left is opened,
    // 3 left is closed.
    EXPECT_FALSE(chestsManager->IsClosedChest(first));
    EXPECT_TRUE(chestsManager->IsClosedChest(second));
}

TEST_F(ChestsTest, AConfigChestListsWhatItGavePieceByPiece) {
    Start();
    Platform::Task<std::optional<ChestsManager::TakeResultList>> opening =
        chestsManager->OpenChest("gear-chest");
    // The chest is opened by a task, so the result may be read only once the loop has run it to
    // completion.
    ASSERT_TRUE(RunUntil([&] { return opening.IsCompleted(); }));
    const std::optional<ChestsManager::TakeResultList> results = opening.Result();
    ASSERT_TRUE(results);
    // Two rewards give three results, since the second one brings two pieces. Index 2 is therefore
    // the second piece.
    ASSERT_EQ(results->size(), 3U);
    EXPECT_NE(dynamic_cast<const ZazeZode::Game::CurrencyTakeResult*>((*results)[0].get()),
              nullptr);
    const auto* piece =
        dynamic_cast<const ZazeZode::Game::PeaceEquipmentTakeResult*>((*results)[2].get());
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->DataId, "piece-2");
    EXPECT_EQ(journal, (Journal{"currency", "two pieces"}));

    Platform::Task<std::optional<ChestsManager::TakeResultList>> unknown =
        chestsManager->OpenChest("no-such-chest");
    ASSERT_TRUE(RunUntil([&] { return unknown.IsCompleted(); }));
    // An unknown chest still completes its task, with no list at all instead of an empty one.
    EXPECT_FALSE(unknown.Result());
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

// The game's take results merge as the rewards manager relies on, and its take parameters
// are values: equal by kind and member, printed as records.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/contracts/economy/IgnoreObserveTakeParams.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/economy/ChestTakeResult.h"
#include "game/economy/CurrencyTakeResult.h"
#include "game/economy/EnergyTakeResult.h"
#include "game/economy/KrakenScoreTakeResult.h"
#include "game/economy/PeaceEquipmentTakeResult.h"
#include "game/economy/PeaceEquipmentsTakeResult.h"
#include "game/economy/SourceRewardTakeParams.h"
#include "game/economy/SourceSlotTakeParams.h"
#include "game/economy/TargetSlotTakeParams.h"

namespace ZazeZode::Game {
namespace {

using Economy::ITakeResult;

// Checks take results and take parameters as plain objects, with no manager around them. Small
// factories hand results out as ITakeResult, so merging runs through the base interface: one table
// test fixes which ordered pairs merge, and the next test looks at what a merge leaves in the
// receiver. The parameter tests compare records through base pointers and then match their printed
// text exactly.
std::shared_ptr<ITakeResult> Piece(const std::string& id, int count) {
    return std::make_shared<PeaceEquipmentTakeResult>(id, count);
}
std::shared_ptr<ITakeResult> Gold(int count) {
    return std::make_shared<CurrencyTakeResult>(CurrencyKeys::Gold, count);
}
std::shared_ptr<ITakeResult> Chest() {
    // The chest starts with a currency inside, so the table's absorbing rows use a filled chest;
    // the empty one is built in the test after it.
    return std::make_shared<ChestTakeResult>(std::vector<std::shared_ptr<ITakeResult>>{Gold(5)});
}

TEST(TakeResultsTest, OnlyPiecesOfOneRowAddUpAndAChestAbsorbsAnything) {
    // Order matters in each row: older receives the call and newer is its argument. A chest over a
    // currency merges, while the same currency over a chest does not.
    const struct {
        const char* name;
        std::shared_ptr<ITakeResult> older;
        std::shared_ptr<ITakeResult> newer;
        bool absorbed;
    } cases[] = {
        {"pieces of one row", Piece("a", 1), Piece("a", 2), true},
        {"pieces of another row", Piece("a", 1), Piece("b", 1), false},
        {"rows differing in case", Piece("a", 1), Piece("A", 1), false},
        {"a piece and a currency", Piece("a", 1), Gold(1), false},
        {"two currency results", Gold(1), Gold(1), false},
        {"two energy results", std::make_shared<EnergyTakeResult>(EnergyKey("e"), 1),
         std::make_shared<EnergyTakeResult>(EnergyKey("e"), 1), false},
        {"two score results", std::make_shared<KrakenScoreTakeResult>(1),
         std::make_shared<KrakenScoreTakeResult>(1), false},
        {"a drawn set and its piece",
         std::make_shared<PeaceEquipmentsTakeResult>(
             std::vector<std::shared_ptr<PeaceEquipmentTakeResult>>{
                 std::make_shared<PeaceEquipmentTakeResult>("a", 1)}),
         Piece("a", 1), false},
        {"a chest and a currency", Chest(), Gold(3), true},
        {"a chest and another chest", Chest(), Chest(), true},
        {"a currency and a chest", Gold(3), Chest(), false},
    };
    for (const auto& c : cases) {
        // All rows share one assertion, so the trace is what tells which pair failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.older->TryToCombine(c.newer), c.absorbed);
    }
}

TEST(TakeResultsTest, AbsorbingAddsThePiecesCountAndAChestKeepsOnlyItsOwnResults) {
    auto piece = std::make_shared<PeaceEquipmentTakeResult>("a", 1);
    ASSERT_TRUE(piece->TryToCombine(Piece("a", 2)));
    // The refused piece carries 4 so that a wrong merge shows in the sum: 1 + 2 gives 3, and
    // adding the refused count would give 7.
    ASSERT_FALSE(piece->TryToCombine(Piece("b", 4)));
    EXPECT_EQ(piece->Count, 3);

    // The chest begins empty, so a stored currency would show at once. A true return means the
    // newer result was taken in, not that it was added to Results.
    auto chest = std::make_shared<ChestTakeResult>(std::vector<std::shared_ptr<ITakeResult>>{});
    ASSERT_TRUE(chest->TryToCombine(Gold(3)));
    EXPECT_TRUE(chest->Results.empty());
}

TEST(TakeParamsTest, ParametersAreEqualByKindAndMember) {
    const SlotId slot{3, "5a1b"};
    // Shares the index and differs in the id; the table's SlotId{4, "5a1b"} does the reverse, so
    // each half of the slot is varied alone.
    const SlotId other{3, "9c2d"};
    using Params = std::shared_ptr<TakeParamsRecord>;
    const auto source = [](const SlotId& id) { return std::make_shared<SourceSlotTakeParams>(id); };
    const auto target = [](const SlotId& id) { return std::make_shared<TargetSlotTakeParams>(id); };
    // Each call makes a new object, so fed("k") can equal fed("k") only by content.
    const auto fed = [](const char* key) {
        return std::make_shared<Economy::SourceRewardTakeParams>(MergeItemKey(key));
    };
    const struct {
        const char* name;
        Params left;
        Params right;
        bool equal;
    } cases[] = {
        {"targets with equal slots", target(slot), target(slot), true},
        {"targets with slots of another id", target(slot), target(other), false},
        {"targets with slots of another index", target(slot), target(SlotId{4, "5a1b"}), false},
        {"a source and a target of one slot", source(slot), target(slot), false},
        {"sources of one item kind", fed("k"), fed("k"), true},
        {"sources of two item kinds", fed("k"), fed("j"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointers are dereferenced because comparing them directly would compare addresses.
        // Both directions are tried so that a source and a target stay unequal whichever side does
        // the kind check.
        EXPECT_EQ(*c.left == *c.right, c.equal);
        EXPECT_EQ(*c.right == *c.left, c.equal);
    }
    EXPECT_FALSE(target(slot)->Equals(Economy::IgnoreObserveTakeParams()));
}

TEST(TakeParamsTest, ParametersPrintAsRecords) {
    const SlotId slot{3, "5a1b"};
    // The slot prints as a record nested in the outer one, with its id unquoted.
    EXPECT_EQ(SourceSlotTakeParams(slot).ToString(),
              "SourceSlotTakeParams { SlotId = SlotId { Index = 3, Id = 5a1b } }");
    EXPECT_EQ(TargetSlotTakeParams(slot).ToString(),
              "TargetSlotTakeParams { SlotId = SlotId { Index = 3, Id = 5a1b } }");
    // An item key prints as its bare text, unlike the slot, which opens braces of its own.
    EXPECT_EQ(Economy::SourceRewardTakeParams(MergeItemKey("k")).ToString(),
              "SourceRewardTakeParams { ItemKey = k }");
}

}  // namespace
}  // namespace ZazeZode::Game

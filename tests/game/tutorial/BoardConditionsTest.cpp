// The game's tutorial conditions over the board's items, and the merge restriction step, on
// the real board model.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/tutorial/HaveItemByChainTutorialCondition.h"
#include "game/tutorial/HaveItemsTutorialCondition.h"
#include "game/tutorial/SetAvailableMergeItemsTask.h"
#include "platform/json/Json.h"
#include "tests/game/board/BoardFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Kinds;
using namespace Tarnwell::UI::MainOrder::Main::Tutorial;
using Data::Tutorial::SetAvailableMergeItemsTask;
using Data::Tutorial::SetAvailableMergeItemsTaskData;
using ZazeZode::Game::ItemsChainKey;
using ZazeZode::Game::MergeItemKey;

// Adds to the board fixture the two ways the tutorial reaches the board: conditions that are asked
// and a task that is executed, both injected from the fixture's resolver.
class BoardConditionsTest : public BoardTest {
protected:
    // Returned as the interface, so the checks go through the same virtual call for every
    // condition type. The tests call it after Start, once there is a board to ask about.
    template <class TCondition>
    std::shared_ptr<ZazeZode::Modules::Tutorial::ITutorialCondition> Made() {
        auto condition = std::make_shared<TCondition>();
        condition->Inject(Resolver());
        return condition;
    }

    // The step as the engine runs it, fresh or replayed.
    void RunStep(const std::vector<std::string>& kinds, bool withSkip) {
        // An empty list of kinds gives an empty list of keys, which is how a restriction is
        // lifted.
        std::vector<MergeItemKey> keys(kinds.begin(), kinds.end());
        std::shared_ptr<ZazeZode::Modules::Tutorial::ITutorialTask> task =
            std::make_shared<SetAvailableMergeItemsTask>();
        task->Inject(Resolver());
        auto data = std::make_shared<SetAvailableMergeItemsTaskData>(keys);
        EXPECT_TRUE(Run(task->Execute(data, withSkip)).Success());
    }
};

// Entries are checked against the items present at the moment of the call, and one short entry is
// enough to fail the list.
TEST_F(BoardConditionsTest, HaveItemsCountsEveryListedKindOnTheBoard) {
    Start({}, false);
    Put(A1, 0);
    Put(A1, 1);
    Put(F1, 2);
    const auto condition = Made<HaveItemsTutorialCondition>();
    // The board holds two A1 and one F1: asking for 2 and 1 holds, asking for 3 of A1 does not.
    // The satisfied A1 entry before A2 shows that the check does not stop at the first success,
    // and zero holds even for a kind that is not there.
    const struct {
        const char* name;
        std::vector<HaveItemTutorialData> wanted;
        bool holds;
    } cases[] = {
        {"an empty list", {}, true},
        {"as many as there are", {{MergeItemKey(A1), 2}, {MergeItemKey(F1), 1}}, true},
        {"one more than there are", {{MergeItemKey(A1), 3}}, false},
        {"a later entry short", {{MergeItemKey(A1), 1}, {MergeItemKey(A2), 1}}, false},
        {"a count of zero for a kind not there", {{MergeItemKey(A3), 0}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(condition->CheckCondition(HaveItemsTutorialConditionData(c.wanted)), c.holds);
    }

    // As the design data writes it: a count left out asks for one item.
    const auto unset = Platform::Json::Deserialize<HaveItemsTutorialConditionData>(
        R"({"ItemKeys": [{"Key": {"value": "f1"}}, {"Key": {"value": "a3"}}]})");
    ASSERT_EQ(unset.ItemKeys().size(), 2U);
    EXPECT_EQ(unset.ItemKeys()[0].Count(), 1);
    EXPECT_FALSE(condition->CheckCondition(unset)) << "no a3 on the board";
    // The same condition object now holds, so it counts the board anew on each call and keeps no
    // earlier answer.
    Put(A3, 3);
    EXPECT_TRUE(condition->CheckCondition(unset));
}

// The kinds on the board are matched by the chain they belong to, so F2 beside A3 does not matter,
// and an unknown chain gives false, not an error.
TEST_F(BoardConditionsTest, HaveItemByChainHoldsForAnyGradeOfTheChainOnly) {
    const struct {
        const char* name;
        std::vector<std::string> board;
        const char* chain;
        bool holds;
    } cases[] = {
        {"an empty board", {}, "chain-a", false},
        {"the lowest grade", {A1}, "chain-a", true},
        {"the highest grade", {F2, A3}, "chain-a", true},
        {"only another chain's items", {F1, F2}, "chain-a", false},
        {"a chain the design data does not have", {A1}, "chain-x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the board again for each case, so items of the case before do not count; the
        // condition is therefore also made anew inside the loop.
        Start({}, false);
        for (std::size_t i = 0; i < c.board.size(); ++i) Put(c.board[i], static_cast<int>(i));
        const auto condition = Made<HaveItemByChainTutorialCondition>();
        EXPECT_EQ(condition->CheckCondition(
                      HaveItemByChainTutorialConditionData(ItemsChainKey(std::string(c.chain)))),
                  c.holds);
    }
}

TEST_F(BoardConditionsTest, TheMergeRestrictionHoldsUntilAnEmptyListAndIsNotReplayed) {
    Start({}, false);
    // Two pairs that could each merge, so that every restriction can be seen to stop one pair and
    // leave the other.
    const std::string a = Put(A1, 0), a2 = Put(A1, 1), f = Put(F1, 2), f2 = Put(F1, 3);

    RunStep({F1}, false);
    EXPECT_FALSE(mergeManager->CheckMergeItems(a, a2));
    EXPECT_TRUE(mergeManager->CheckMergeItems(f, f2));

    // Had this replayed step taken effect, A1 would now be allowed; the pair is still refused
    // because the restriction to F1 stands.
    RunStep({A1}, true);
    EXPECT_FALSE(mergeManager->CheckMergeItems(a, a2)) << "a replayed step changes nothing";

    // An empty list allows every kind again, not none: both pairs may merge.
    RunStep({}, false);
    EXPECT_TRUE(mergeManager->CheckMergeItems(a, a2));
    EXPECT_TRUE(mergeManager->CheckMergeItems(f, f2));
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

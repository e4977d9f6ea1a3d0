// The game's processors of the rewards that reach the board, over the real board model: items
// all or none, each in a free slot; a field change; a chest of the chests config opened at
// once; a storage bought, then upgraded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/FieldReward.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "game/economy/ChestTakeResult.h"
#include "game/economy/processors/ChestRewardProcessor.h"
#include "game/economy/processors/FieldRewardProcessor.h"
#include "game/economy/processors/ItemRewardProcessor.h"
#include "game/economy/processors/UpgradeStorageRewardProcessor.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tests/game/board/ActiveItemsFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Active;
using RewardPtr = std::shared_ptr<Rewards::IReward>;
using ResultPtr = std::shared_ptr<Rewards::ITakeResult>;

// Puts the reward processors in a container of their own, over the slots, factory, chests and
// storages of the board that ActiveItemsTest starts. A test makes a reward, Take finds the
// processor that accepts it and waits for the result, and the effects are read from the board and
// the journal. StartProcessors has to come first in each test, as ProcessorOf reads the container
// it builds.
class RewardsOnTheBoardTest : public ActiveItemsTest {
protected:
    // The processors over the started board, and the board's events in the journal.
    void StartProcessors() {
        // The board is started first because the registrations below take its objects as they are
        // at that moment.
        Start();
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(slots).As<ISlotsManager>();
        builder.RegisterInstance(factory).As<IItemsFactory>();
        builder.RegisterInstance(chestsManager).As<IChestsManager>();
        builder.RegisterInstance(storages).As<IStoragesManager>();
        // All four processors share one interface, so ResolveAll can offer them in turn.
        builder.Register<Economy::ItemRewardProcessor>().As<Rewards::IRewardProcessor>();
        builder.Register<Economy::FieldRewardProcessor>().As<Rewards::IRewardProcessor>();
        builder.Register<Economy::ChestRewardProcessor>().As<Rewards::IRewardProcessor>();
        builder.Register<Economy::UpgradeStorageRewardProcessor>().As<Rewards::IRewardProcessor>();
        processors_ = builder.Build();
        // The entry names the slot the item was created in, and adds the source only when the
        // creation has one. A test that gives no source slot expects the short form.
        subscriptions_.Add(slots->OnCreateItem().Subscribe([this](const CreateItemInfo& info) {
            journal.push_back(
                "created in " + std::to_string(info.TargetSlotId.Index) +
                (info.SourceSlotId ? " from " + std::to_string(info.SourceSlotId->Index) : ""));
        }));
        subscriptions_.Add(
            slots->CantEmptySlots().Subscribe([this] { journal.push_back("full"); }));
        subscriptions_.Add(
            slots->OnChangeField().Subscribe([this] { journal.push_back("field changed"); }));
    }

    // Picks the processor by asking each whether it accepts the reward, as the processors share
    // one type. The returned reference outlives the resolved list because the container keeps the
    // processors.
    Rewards::IRewardProcessor& ProcessorOf(const RewardPtr& reward) {
        for (const auto& processor : processors_->ResolveAll<Rewards::IRewardProcessor>()) {
            if (processor->IsCompatible(reward)) return *processor;
        }
        // A reward that nobody accepts ends the test with its name, where a null would fail later
        // and say less.
        throw std::logic_error("no processor for " + reward->ToString());
    }
    // Null is an ordinary result here: items return it whether they were granted or refused, and a
    // missing chest returns it too. Tests of items therefore judge by the journal and the board.
    ResultPtr Take(const RewardPtr& reward, Rewards::TakeParamsList params = {}) {
        Platform::Task<ResultPtr> task = ProcessorOf(reward).TakeReward(reward, std::move(params));
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    static RewardPtr Items(const std::string& kind, int count) {
        return std::make_shared<ZazeZode::Game::ItemReward>(ZazeZode::Game::MergeItemKey(kind),
                                                            count);
    }
    std::string Board() const {
        std::string text;
        for (int i = 0; i < static_cast<int>(slots->FieldSlots().size()); ++i) {
            text += (i ? " " : "") + KindAt(i);
        }
        return text;
    }

private:
    std::shared_ptr<Platform::Container> processors_;
    Platform::CompositeDisposable subscriptions_;
};

// Three items meet two free slots, so none is placed, and the ten rocks that FillFrom put in slots
// 2 to 11 remain ten.
TEST_F(RewardsOnTheBoardTest, ItemsAreGrantedAllOrNoneAndTheCheckAloneSignalsAFullBoard) {
    StartProcessors();
    FillFrom(2);  // slots 0 and 1 stay free
    journal.clear();
    const RewardPtr three = Items(Rock, 3);
    // Asking for the amount leaves no trace in the journal. The two "full" entries come from the
    // check and from the take, which checks again for itself.
    EXPECT_DOUBLE_EQ(ProcessorOf(three).CalculateReward(three), 3);
    EXPECT_FALSE(ProcessorOf(three).CheckCanTakeReward(three));
    EXPECT_EQ(Take(three), nullptr);
    EXPECT_EQ(journal, (Journal{"full", "full"}));
    EXPECT_EQ(CountOf(Rock), 10);

    journal.clear();
    // A successful check reserves nothing and signals nothing. The take that follows fills exactly
    // the last two slots.
    EXPECT_TRUE(ProcessorOf(Items(A1, 2)).CheckCanTakeReward(Items(A1, 2)));
    EXPECT_EQ(Take(Items(A1, 2)), nullptr);
    EXPECT_EQ(journal, (Journal{"created in 0", "created in 1"}));
}

// Three items are taken with target slot 5 and source slot 9. With 5 free the order is 5, 0, 1.
// With 5 occupied the target is dropped and the order is 0, 1, 2. The source goes with all three
// either way.
TEST_F(RewardsOnTheBoardTest, OnlyTheFirstItemTakesAFreeTargetSlotTheRestTheLowestFreeOnes) {
    const struct {
        const char* name;
        int occupied;  // -1: none
        Journal created;
    } cases[] = {
        {"a free target",
         -1,
         {"created in 5 from 9", "created in 0 from 9", "created in 1 from 9"}},
        // An item standing in the target is neither overwritten nor orphaned.
        {"an occupied target",
         5,
         {"created in 0 from 9", "created in 1 from 9", "created in 2 from 9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartProcessors();
        // The occupant is placed before the journal is cleared, so its own creation is not
        // counted.
        if (c.occupied >= 0) Put(G1, c.occupied);
        journal.clear();
        Take(Items(A1, 3), {std::make_shared<ZazeZode::Game::TargetSlotTakeParams>(Slot(5)),
                            std::make_shared<ZazeZode::Game::SourceSlotTakeParams>(Slot(9))});
        EXPECT_EQ(journal, c.created);
        EXPECT_EQ(CountOf(A1), 3);
        // Three new items, plus the occupant if there is one. An item registered but never placed
        // would raise this count while the slots looked right.
        EXPECT_EQ(static_cast<int>(storage->Items().size()), c.occupied >= 0 ? 4 : 3)
            << "every registered item stands in a slot";
        if (c.occupied >= 0) {
            EXPECT_EQ(KindAt(c.occupied), G1);
        }
    }
}

// The single journal entry shows that the switch is one event, and 4 times 5 gives the 20 slots.
TEST_F(RewardsOnTheBoardTest, AFieldRewardSwitchesTheBoardToItsField) {
    StartProcessors();
    Take(std::make_shared<ZazeZode::Game::FieldReward>(ZazeZode::Game::FieldKey(FieldId("4x5"))));
    EXPECT_EQ(journal, Journal{"field changed"});
    EXPECT_EQ(slots->FieldSlots().size(), 20u);
}

TEST_F(RewardsOnTheBoardTest, AChestRewardOpensItsChestAtOnceAndAMissingChestGrantsNothing) {
    StartProcessors();
    const auto result = std::dynamic_pointer_cast<ZazeZode::Game::ChestTakeResult>(
        Take(std::make_shared<ZazeZode::Game::ChestReward>(ZazeZode::Game::ChestKey("gear-chest")),
             {std::make_shared<ZazeZode::Game::SourceSlotTakeParams>(Slot(3))}));
    // The cast gives null for a result of another type as well as for no result, so this stops the
    // test before the pointer is used.
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Results.size(), 3u) << "the gold and each of the two pieces";
    // The chest's rewards are granted without a source. Passing on slot 3 would have added it to
    // these entries.
    EXPECT_EQ(journal, (Journal{"currency", "two pieces"})) << "the take's slot is not passed on";

    journal.clear();
    // The processor still accepts a chest reward whose key is not in the config. It returns null
    // and grants nothing.
    EXPECT_EQ(Take(std::make_shared<ZazeZode::Game::ChestReward>(ZazeZode::Game::ChestKey("gone"))),
              nullptr);
    EXPECT_EQ(journal, Journal{});
}

// The same reward object is taken twice, so the difference comes from the board alone. The first
// take places the box in slot 0 at level 0. The second finds it owned and raises it to level 1
// without creating another.
TEST_F(RewardsOnTheBoardTest, AStorageRewardBuysTheStorageThenRaisesItsLevel) {
    StartProcessors();
    const RewardPtr box =
        std::make_shared<ZazeZode::Game::UpgradeSotrageReward>(ZazeZode::Game::MergeItemKey(Box));
    Take(box);
    EXPECT_EQ(KindAt(0), Box);
    EXPECT_EQ(storages->StorageLevel(ZazeZode::Game::MergeItemKey(Box)), 0);
    Take(box);
    EXPECT_EQ(storages->StorageLevel(ZazeZode::Game::MergeItemKey(Box)), 1);
    EXPECT_EQ(CountOf(Box), 1);
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests

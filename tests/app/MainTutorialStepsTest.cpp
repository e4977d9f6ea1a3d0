// The main screen's tutorial steps on the running board: when each ends, and what it hands
// the overlay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/tutorial/MainTutorialAction.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"
#include "tutorial/screens/TutorialParams.h"
#include "tutorial/screens/TutorialScreen.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using Tarnwell::UI::MainOrder::Main::Tutorial::MainTutorialAction;
using ZazeZode::Game::MergeItemKey;
using ZazeZode::Game::MergeItemKeys;
using ZazeZode::Modules::Tutorial::Screens::TutorialParams;
using ZazeZode::Modules::Tutorial::Screens::TutorialScreen;

// Runs the steps of MainTutorialAction in a started game and checks what makes each one finish.
// The fixture takes the action from the current screen's node; a test puts items on the board,
// hands a step to Start, which keeps its task in step_, and then changes the board until the step
// ends. EndsWithTheOverlayClosed is the common finish: it wants the task completed with success
// and the tutorial screen gone. params_ is passed to the steps, and tests read back from it what a
// step set for the overlay.
class MainTutorialStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Started());
        Settle();
        auto* main = game_.Current<ZazeZode::UI::BaseScreen>();
        ASSERT_NE(main, nullptr);
        action_ = main->GetNode().GetComponent<MainTutorialAction>();
        ASSERT_NE(action_, nullptr);
    }

    // The field is looked up again on each pass, because it can still be null while the game is
    // loading. A failed assertion leaves just this helper, not the test that called it.
    void Settle() {
        ASSERT_TRUE(game_.StepUntil([&] {
            FieldController* field = Field(game_);
            return field != nullptr && Settled(*field);
        }));
    }
    // Settles after the items are made, so a step started next finds them at rest. A count of zero
    // or less makes nothing and just settles.
    void Create(const MergeItemKey& kind, int count = 1) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(game_.Resolve<ItemsFactory>()->CreateItem(kind.ToString(), std::nullopt,
                                                                  std::nullopt, nullptr));
        }
        Settle();
    }
    // Gives the first match in the order of the field's slots, or null when no slot holds the
    // kind. The null check must stay ahead of DataId, as slots can be empty.
    BaseSlotController* SlotOf(const MergeItemKey& kind) {
        for (const auto& [id, slot] : Field(game_)->SlotControllers()) {
            if (slot->Item() != nullptr && slot->Item()->DataId() == kind) return slot;
        }
        return nullptr;
    }
    // Counts in the storage service, not in the slots on the field.
    int Count(const MergeItemKey& kind) const {
        int count = 0;
        for (const auto& item : game_.Resolve<ItemStorageService>()->Items()) {
            count += kind.Equals(std::string_view(item.DataId)) ? 1 : 0;
        }
        return count;
    }
    BaseSlotController* EmptySlot() {
        for (const auto& [id, slot] : Field(game_)->SlotControllers()) {
            if (slot->IsEmpty()) return slot;
        }
        return nullptr;
    }
    // Runs until the overlay is up, then a few frames more.
    void Start(Platform::Task<> step) {
        step_ = std::move(step);
        // Completion also ends the wait, so a step that finishes without its overlay being seen
        // here is not taken for a timeout.
        ASSERT_TRUE(game_.StepUntil(
            [&] { return step_.IsCompleted() || game_.Current<TutorialScreen>() != nullptr; }));
        game_.Frames(10);
    }
    // The wait accepts a task that ended in any way; the check after it turns a failed or
    // cancelled one into false.
    bool EndsWithTheOverlayClosed() {
        return game_.StepUntil([&] {
            return step_.IsCompleted() && game_.Current<TutorialScreen>() == nullptr;
        }) && step_.IsCompletedSuccessfully();
    }

    // Declared before game_, which is built from its path and is destroyed first.
    TestSupport::TempDir data_;
    HeadlessGame game_{data_.Path()};
    MainTutorialAction* action_ = nullptr;
    std::shared_ptr<TutorialParams> params_ = std::make_shared<TutorialParams>();
    Platform::Task<> step_;
};

TEST_F(MainTutorialStepsTest, PointingAtAStationEndsOnceTheBoardHoldsTheCountOfItsKind) {
    const MergeItemKey& part = MergeItemKeys::Item::Farmer_component_1;
    struct Case {
        int count;
        int before;  // items of the kind already on the board when the step starts
        bool waits;
    };
    // The cases share one board and run in this order, since the parts made for one remain for the
    // next.
    for (const Case& c : {Case{0, 0, false}, Case{2, 2, false}, Case{3, 2, true}}) {
        SCOPED_TRACE(c.count);
        // Adds just the difference. The second case makes 2 - 0 = 2 parts; the third finds those
        // two and makes 2 - 2 = 0, so the step starts one short of its three.
        if (c.before > 0) Create(part, c.before - Count(part));
        Start(action_->PointToStation(
            params_,
            std::make_shared<Tarnwell::UI::Tutorial::MergeItemKeyParams>(
                MergeItemKeys::Station::FirstStation_1),
            std::make_shared<Tarnwell::UI::Tutorial::SpawnItemsTutorialParams>(part, c.count)));
        if (c.waits) {
            // Thirty idle frames give a step that ends too early the time to show it.
            game_.Frames(30);
            EXPECT_FALSE(step_.IsCompleted()) << "two parts of three";
            EXPECT_NE(game_.Current<TutorialScreen>(), nullptr);
            Create(part);
        }
        EXPECT_TRUE(EndsWithTheOverlayClosed());
        EXPECT_TRUE(params_->EmptyMaskArea) << "the station is highlighted where it stands";
    }
}

TEST_F(MainTutorialStepsTest, MergingOneKindTwiceGlidesBetweenTwoItemsUntilTheNextGradeExists) {
    Create(MergeItemKeys::Item::Farmer_1, 2);
    Start(action_->MergeItems(
        params_,
        std::make_shared<Tarnwell::UI::Tutorial::MergeItemKeysParams>(std::vector<MergeItemKey>{
            MergeItemKeys::Item::Farmer_1, MergeItemKeys::Item::Farmer_1})));
    ASSERT_NE(game_.Current<TutorialScreen>(), nullptr);
    ASSERT_TRUE(params_->IsMovePointer);
    ASSERT_EQ(params_->MovePositions.size(), 2U);
    EXPECT_NE(params_->MovePositions[0].x, params_->MovePositions[1].x)
        << "two different farmers, not the first one twice";
    game_.Frames(30);
    EXPECT_FALSE(step_.IsCompleted());

    // Any farmer of the next grade ends it, not only one merged from the pointed pair.
    Create(MergeItemKeys::Item::Farmer_2);
    EXPECT_TRUE(EndsWithTheOverlayClosed());
}

TEST_F(MainTutorialStepsTest, SelectingEndsOnAChosenItemOfTheKindAndIgnoresEmptySlotsAndOthers) {
    Create(MergeItemKeys::Item::Farmer_1);
    Start(action_->SelectItem(params_, std::make_shared<Tarnwell::UI::Tutorial::MergeItemKeyParams>(
                                           MergeItemKeys::Item::Farmer_1)));
    auto* chooser = InGame<ChooseSlotController>(game_);
    ASSERT_NE(chooser, nullptr);
    // Three choices that must not count: no slot, a slot without an item, and a slot with another
    // kind. The station is one the started board already holds, as the test makes none.
    for (BaseSlotController* other : {static_cast<BaseSlotController*>(nullptr), EmptySlot(),
                                      SlotOf(MergeItemKeys::Station::FirstStation_1)}) {
        chooser->ChooseItem(other);
        game_.Frames(5);
        EXPECT_FALSE(step_.IsCompleted());
    }
    EXPECT_NE(game_.Current<TutorialScreen>(), nullptr);

    chooser->ChooseItem(SlotOf(MergeItemKeys::Item::Farmer_1));
    EXPECT_TRUE(EndsWithTheOverlayClosed());
}

}  // namespace
}  // namespace Bunker

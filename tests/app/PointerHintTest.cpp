// The idle hand on the shipped board: it waits idleTime on the main screen, then points at a
// finished quest before anything else, else moves between the first two equal items it may
// suggest (never items of the last grade, only allowed kinds in a restricted phase), else taps
// the first station; any touch hides it and restarts the wait, and past endTier it stays away.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/hints/PointerHelperController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/feats/FeatsMilestoneState.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "game/ui/mainscreen/QuestsController.h"
#include "platform/async/Forget.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using ZazeZode::Game::MergeItemKey;
using ZazeZode::Game::MergeItemKeys;

class PointerHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.emplace(data_.Path());
        ASSERT_TRUE(game_->Started());
        auto factory = game_->Resolve<ItemsFactory>();
        for (const MergeItemKey& kind :
             {MergeItemKeys::Item::Farmer_1, MergeItemKeys::Item::Farmer_1,
              MergeItemKeys::Item::Farmer_1, MergeItemKeys::Item::Farmer_7,
              MergeItemKeys::Item::Farmer_7}) {
            ASSERT_TRUE(factory->CreateItem(kind.ToString(), std::nullopt, std::nullopt, nullptr));
        }
        ASSERT_TRUE(game_->StepUntil([&] {
            FieldController* field = Field(*game_);
            return field != nullptr && Settled(*field);
        }));
        pointer_ = InGame<PointerHelperController>(*game_);
        ASSERT_NE(pointer_, nullptr);
        pointer_->StopIdle();
    }

    // Registry order: the first two items of the kind.
    std::pair<std::string, std::string> FirstTwo(const MergeItemKey& kind) const {
        std::vector<std::string> ids;
        for (const auto& item : game_->Resolve<ItemStorageService>()->Items()) {
            if (item.DataId == kind.ToString()) ids.push_back(item.Id);
        }
        EXPECT_GE(ids.size(), 2u);
        return {ids.at(0), ids.at(1)};
    }

    void Idle() { pointer_->Tick(pointer_->idleTime); }
    bool HandShown() const { return pointer_->pointer->GetNode().ActiveSelf(); }

    TestSupport::TempDir data_;
    std::optional<HeadlessGame> game_;
    PointerHelperController* pointer_ = nullptr;
};

TEST_F(PointerHintTest, TheHandWaitsOnTheMainScreenAndAnyTouchStartsTheWaitAgain) {
    pointer_->Tick(pointer_->idleTime - 0.5);
    EXPECT_FALSE(pointer_->IsActive());
    EXPECT_FALSE(HandShown());
    pointer_->Tick(0.5);
    EXPECT_TRUE(pointer_->IsActive());
    EXPECT_TRUE(HandShown());

    const Platform::Vector2 board{360.0f, 700.0f};
    game_->Input().Queue().Push(
        Platform::InputEvent::Pointer(Platform::InputEventKind::PointerDown, 0, board));
    game_->Frames(1);
    game_->Input().Queue().Push(
        Platform::InputEvent::Pointer(Platform::InputEventKind::PointerUp, 0, board));
    game_->Frames(1);
    EXPECT_FALSE(pointer_->IsActive());
    EXPECT_FALSE(HandShown());
    EXPECT_LT(pointer_->CurrentIdleTime(), 0.5f);

    // Away from the main screen the wait does not run.
    auto screens = game_->Resolve<ZazeZode::UI::ScreenSystem>();
    Platform::Forget(screens->CloseAllScreens(true));
    ASSERT_TRUE(game_->StepUntil([&] { return !screens->IsProcessing(); }));
    pointer_->StopIdle();
    Idle();
    EXPECT_FALSE(pointer_->IsActive());
    EXPECT_EQ(pointer_->CurrentIdleTime(), 0.0f);
}

TEST_F(PointerHintTest, TheHandPointsAtTheFirstHintThatCanBeShown) {
    auto merge = game_->Resolve<MergeManager>();
    auto feats = game_->Resolve<Tarnwell::Game::Economy::FeatsMilestoneManager>();
    auto featsState = game_->Resolve<Tarnwell::Game::Economy::FeatsMilestoneState>();
    ASSERT_TRUE(merge && feats && featsState);
    ASSERT_FALSE(feats->Feats().empty());

    // A finished quest wins over a possible merge: the hand goes to the main screen's quests
    // strip, which handed itself over when it was shown.
    merge->SetAvailableItems({MergeItemKeys::Item::Farmer_1});
    featsState->CompleteFeat(feats->Feats().front());
    Idle();
    EXPECT_TRUE(HandShown());
    EXPECT_FALSE(pointer_->MergePair().has_value());
    auto* main = game_->Current<Tarnwell::Game::UI::Main::MainScreen>();
    ASSERT_NE(main, nullptr);
    Platform::Node* strip = main->GetNode().Find("Quests");
    ASSERT_NE(strip, nullptr);
    ASSERT_NE(strip->GetComponent<Tarnwell::Game::UI::Main::QuestsController>(), nullptr);
    const Platform::Vector3 at = pointer_->pointer->GetNode().GetTransform().Position();
    const Platform::Vector3 quests = strip->GetTransform().Position();
    EXPECT_NEAR(at.x, quests.x + pointer_->offset.x, 1e-3);
    EXPECT_NEAR(at.y, quests.y + pointer_->offset.y, 1e-3);

    // Without a strip, only the farmers' first grade may merge: the first two of three in
    // registry order.
    pointer_->StopIdle();
    pointer_->SetQuestController(nullptr);
    Idle();
    ASSERT_TRUE(pointer_->MergePair().has_value());
    EXPECT_EQ(*pointer_->MergePair(), FirstTwo(MergeItemKeys::Item::Farmer_1));
    EXPECT_TRUE(pointer_->IsMoving());

    // Items of the last grade are never suggested: the first station is tapped instead.
    pointer_->StopIdle();
    merge->SetAvailableItems({MergeItemKeys::Item::Farmer_7});
    Idle();
    EXPECT_TRUE(pointer_->IsActive());
    EXPECT_FALSE(pointer_->MergePair().has_value());
    EXPECT_FALSE(pointer_->IsMoving());

    // Past the last tier of hints nothing starts any more.
    pointer_->StopIdle();
    pointer_->endTier = feats->NumberTier() - 1;
    Idle();
    EXPECT_FALSE(pointer_->IsActive());
}

TEST_F(PointerHintTest, TheTutorialDrivesTheMoveAndTouchesLeaveItAlone) {
    auto merge = game_->Resolve<MergeManager>();
    merge->SetAvailableItems({MergeItemKeys::Item::Farmer_1});
    pointer_->ChangeTutorialState(true);
    EXPECT_TRUE(pointer_->IsMoving());
    Idle();
    EXPECT_TRUE(pointer_->IsTutorial());
    EXPECT_EQ(pointer_->CurrentIdleTime(), 0.0f);
    pointer_->ChangeTutorialState(false);
    EXPECT_FALSE(pointer_->IsMoving());
    EXPECT_FALSE(HandShown());
}

}  // namespace
}  // namespace Bunker

// An item that produces energy shows the share of its period gone, read from its timer (also
// as saved across a restart), and what it produces flies from its icon to the counter while
// the main screen is shown.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/board/model/items/ItemsFactory.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/items/EnergyProductionController.h"
#include "game/board/scene/items/MergeItemController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/drops/DropItemsController.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "platform/async/Forget.h"
#include "platform/engine/SceneManager.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using Tarnwell::Game::Economy::EnergyRestorationManager;
using ZazeZode::Game::MergeItemKeys;
using ZazeZode::Game::ScreenKeys;

// The first producer's period, as its design data gives it.
constexpr float kPeriod = 290.0f;

// Walks the board's slots and gives the first item whose data id matches. The dynamic_cast turns
// both an empty slot and an item of another class into null, so one check skips both. The result
// is nullptr when nothing matches, which callers assert on before using it.
MergeItemController* Producer(FieldController& board, const std::string& dataId) {
    for (const auto& [id, slot] : board.SlotControllers()) {
        auto* item = dynamic_cast<MergeItemController*>(slot->Item());
        if (item != nullptr && item->DataId().ToString() == dataId) return item;
    }
    return nullptr;
}

// Runs the game twice over one data directory. The first game lives in an inner block, so it is
// destroyed before the second opens the same path; only the item's data id and the saved time
// cross over.
TEST(EnergyProductionTest, TheBarFollowsTheSavedTimer) {
    TestSupport::TempDir data;
    const std::string dog = MergeItemKeys::Item::Dog_1.ToString();
    float saved = 0.0f;
    {
        HeadlessGame game(data.Path());
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(
            game.Resolve<ItemsFactory>()->CreateItem(dog, std::nullopt, std::nullopt, nullptr));
        MergeItemController* item = Producer(ShownBoard(game), dog);
        ASSERT_NE(item, nullptr);
        const std::string itemId = item->Id();
        auto timers = game.Resolve<EnergyRestorationManager>();
        // Time counts down from kPeriod, so this waits until it is under 288, more than two
        // seconds in. The bar should then stand above 2 / 290, about 0.007, which is well clear of
        // the 1e-3 tolerance used below. The null check covers steps on which the item has no
        // timer.
        ASSERT_TRUE(game.StepUntil([&] {
            const auto* timer = timers->GetItemRestoration(itemId);
            return timer != nullptr && timer->Time < kPeriod - 2.0f;
        }));
        saved = timers->GetItemRestoration(itemId)->Time;
        game.Quit();
    }
    HeadlessGame game(data.Path());
    // No item is created in this run, so finding one here already shows that the board came back
    // from the save.
    MergeItemController* item = Producer(ShownBoard(game), dog);
    ASSERT_NE(item, nullptr);
    EnergyProductionController* bar = item->energyProductionController.Get();
    ASSERT_TRUE(bar != nullptr && bar->GetNode().ActiveInHierarchy());
    game.Frames(1);
    // Read after the frame, with no further frame before the comparisons, so the bar and the timer
    // describe the same moment.
    const auto* timer = game.Resolve<EnergyRestorationManager>()->GetItemRestoration(item->Id());
    ASSERT_NE(timer, nullptr);
    EXPECT_LE(timer->Time, saved) << "the timer goes on from where it was saved";
    // With 287 seconds left, for example, the share gone is (290 - 287) / 290, about 0.0103, and
    // the slider's x scale must be that same number.
    EXPECT_NEAR(bar->Value(), (kPeriod - timer->Time) / kPeriod, 1e-3f);
    EXPECT_GT(bar->Value(), 0.0f);
    ASSERT_NE(bar->slider.Get(), nullptr);
    EXPECT_FLOAT_EQ(bar->slider.Get()->LocalScale().x, bar->Value());
}

TEST(EnergyProductionTest, WhatAnItemProducesFliesFromItsIconOnTheMainScreenOnly) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    const std::string dog = MergeItemKeys::Item::Dog_1.ToString();
    ASSERT_TRUE(game.Resolve<ItemsFactory>()->CreateItem(dog, std::nullopt, std::nullopt, nullptr));
    // The first of its kind brings up its information alert, over the main screen.
    auto screens = game.Resolve<ZazeZode::UI::ScreenSystem>();
    // Gives a default key while the screen system is busy or shows nothing, so a wait on a named
    // screen is not met halfway through a transition.
    const auto current = [&] {
        auto screen = screens->IsProcessing() ? nullptr : screens->CurrentScreen();
        return screen ? screen->ScreenKey() : ZazeZode::Core::ScreenKey();
    };
    ASSERT_TRUE(game.StepUntil([&] { return current() == ScreenKeys::AlertOrder::DogInfo; }));
    // The closing task is not awaited here; the steps of the next wait carry it through.
    Platform::Forget(screens->CloseScreen(screens->CurrentScreen(), true));
    ASSERT_TRUE(game.StepUntil([&] {
        // Looked up anew on each step because it can be null; the null test has to come before
        // Settled dereferences it.
        FieldController* field = Field(game);
        return current() == ScreenKeys::MainOrder::Main && field != nullptr && Settled(*field);
    }));
    MergeItemController* item = Producer(*Field(game), dog);
    ASSERT_NE(item, nullptr);
    auto* flights = game.Resolve<Platform::SceneManager>()
                        ->FindFirstOfType<ZazeZode::Modules::DropItems::DropItemsController>();
    auto energies = game.Resolve<Tarnwell::Game::Economy::EnergyManager>();
    const auto* timer = game.Resolve<EnergyRestorationManager>()->GetItemRestoration(item->Id());
    ASSERT_TRUE(flights && energies && timer);
    const ZazeZode::Game::EnergyKey energy = timer->Key;

    // Another item's production is not this view's; the bunker does not fly it either.
    energies->AddEnergy(energy, 4, std::string("another"), true, true);
    // Nothing is expected to happen, so there is no condition to wait for and a fixed number of
    // frames is run instead.
    game.Frames(5);
    EXPECT_EQ(flights->FlyingCount(), 0u);
    energies->AddEnergy(energy, 4, item->Id(), true, true);
    // An amount of 4 makes four flying pieces, and all four must be in the air at once for this to
    // pass. The next wait sees them all finish.
    ASSERT_TRUE(game.StepUntil([&] { return flights->FlyingCount() == 4; }));
    EXPECT_TRUE(game.StepUntil([&] { return flights->FlyingCount() == 0; }));

    // The same call that flew four pieces is repeated with no screen open. The wait for the screen
    // system to go idle comes first, so that the main screen no longer counts as shown.
    Platform::Forget(screens->CloseAllScreens(true));
    ASSERT_TRUE(game.StepUntil([&] { return !screens->IsProcessing(); }));
    energies->AddEnergy(energy, 4, item->Id(), true, true);
    game.Frames(10);
    EXPECT_EQ(flights->FlyingCount(), 0u);
}

}  // namespace
}  // namespace Bunker

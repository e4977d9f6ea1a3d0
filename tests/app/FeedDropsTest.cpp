// Granted rewards fly as icons in the whole program: feeding a kind whose feeding pays bunker
// score flies three icons that all land on the bunker's level bar; the icon counts follow the
// amounts granted.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/model/items/ItemsFactory.h"
#include "game/board/scene/bunker/BunkerController.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/drops/BaseDropItem.h"
#include "game/economy/drops/DropItemsController.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/ui/drops/CurrencyDropItemCreator.h"
#include "game/ui/drops/EnergyDropItemCreator.h"
#include "game/ui/items/FeedLabelController.h"
#include "game/ui/mainscreen/MainInfoController.h"
#include "platform/async/Forget.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using ZazeZode::Game::MergeItemKeys;
using ZazeZode::Modules::DropItems::DropItemsController;

// Follows reward icons from their number to their landing. The first test checks the counting
// functions alone; the others start a game on a fresh data folder and step it while they watch the
// flights' FlyingCount or the bunker's feed label. Where an item is needed, it is created through
// the factory, found again among the shown board's slots by its data id and handed to the bunker
// directly instead of being dragged. Each wait steps the game, because flights and labels change
// only as frames pass.
TEST(FeedDropsTest, IconCountsFollowTheAmountGranted) {
    using Tarnwell::Game::UI::CurrencyDropItemCreator;
    using Tarnwell::Game::UI::EnergyDropItemCreator;
    // Small amounts are raised and large ones capped: 1 gives 2 icons, 7 gives 7 and 500 stops at
    // 12. Infinity gives 2, not the cap of 12.
    const std::pair<double, int> currencies[] = {
        {1, 2}, {7, 7}, {500, 12}, {std::numeric_limits<double>::infinity(), 2}};
    for (const auto& [amount, icons] : currencies) {
        EXPECT_EQ(CurrencyDropItemCreator::SpawnCount(amount), icons) << amount;
    }
    // Energy has its own limits: 25 is capped at 10 and 4 stays 4, while zero and negative amounts
    // still give 3 icons.
    const std::pair<int, int> energies[] = {{25, 10}, {4, 4}, {0, 3}, {-2, 3}};
    for (const auto& [amount, icons] : energies) {
        EXPECT_EQ(EnergyDropItemCreator::SpawnCount(amount), icons) << amount;
    }
}

TEST(FeedDropsTest, FeedingFliesItsRewardAndEveryIconLands) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    auto factory = game.Resolve<ItemsFactory>();
    const std::string farmer = MergeItemKeys::Item::Farmer_1.ToString();
    ASSERT_TRUE(factory->CreateItem(farmer, std::nullopt, std::nullopt, nullptr));
    FieldController& board = ShownBoard(game);
    auto scenes = game.Resolve<Platform::SceneManager>();
    auto* flights = scenes->FindFirstOfType<DropItemsController>();
    auto* bunker = InGame<BunkerController>(game);
    ASSERT_TRUE(flights && bunker);
    BaseItemController* fed = nullptr;
    // The test does not know which slot received the farmer, so it goes through them all. Empty
    // slots have a null item, and if several farmers stand on the board the last one visited is
    // used.
    for (const auto& [id, slot] : board.SlotControllers()) {
        if (slot->Item() != nullptr && slot->Item()->DataId().ToString() == farmer)
            fed = slot->Item();
    }
    ASSERT_NE(fed, nullptr);

    // The farmer's feeding pays bunker score: three icons, which all land.
    ASSERT_TRUE(bunker->TrySetItem(*fed));
    // The count has to be exactly 3 at some step, so the icons must be in the air together; the
    // wait fails if one lands before the third takes off.
    ASSERT_TRUE(game.StepUntil([&] { return flights->FlyingCount() == 3; }));
    // Mid-flight, the icons are drawn over the board.
    game.Frames(20);
    // Shot also checks the picture: it must have more than 400 distinct colours, which a blank
    // frame would not.
    game.Shot("feed_icons_in_flight");
    // They land on the bunker's level bar.
    std::vector<Platform::Vector3> last;
    // The condition doubles as a recorder: on each poll it notes where the active icons are, and
    // it ends the wait once none is flying.
    EXPECT_TRUE(game.StepUntil([&] {
        std::vector<Platform::Vector3> now;
        for (auto* icon :
             flights->RootItems()
                 .GetComponentsInChildren<ZazeZode::Modules::DropItems::BaseDropItem>()) {
            if (icon->GetNode().ActiveInHierarchy()) now.push_back(icon->GetTransform().Position());
        }
        // An empty reading is not kept, or the final poll would wipe the positions seen just
        // before landing. Icons that land earlier drop out of the later readings, so last may hold
        // fewer than three.
        if (!now.empty()) last = now;
        return flights->FlyingCount() == 0;
    }));
    // The board holds the main screen's information block, where the bar stands.
    auto* field = InGame<MainFieldController>(game);
    // The bar is reached step by step from the field, and each missing link turns into null, so
    // the assertions fail before anything is dereferenced.
    Platform::Node* block = field != nullptr ? field->MainInfoController() : nullptr;
    ASSERT_NE(block, nullptr);
    auto* info = block->GetComponent<Tarnwell::Game::UI::Main::MainInfoController>();
    auto* bar = info != nullptr ? info->bunkerProgressController.Get() : nullptr;
    ASSERT_NE(bar, nullptr);
    // Corner 0 serves as the lower bound and corner 2 as the upper one on both axes.
    const auto corners = bar->GetNode().GetRectTransform()->GetWorldCorners();
    // With no recorded position the loop below would pass without checking anything.
    ASSERT_FALSE(last.empty());
    for (const Platform::Vector3& icon : last) {
        // Tests the icon's position, not its whole picture; a point exactly on the bar's edge
        // counts as inside.
        EXPECT_TRUE(icon.x >= corners[0].x && icon.x <= corners[2].x && icon.y >= corners[0].y &&
                    icon.y <= corners[2].y)
            << icon.x << ", " << icon.y << " outside " << corners[0].x << ", " << corners[0].y
            << " - " << corners[2].x << ", " << corners[2].y;
    }
}

TEST(FeedDropsTest, EnergyTheBunkerRestoresFliesOnlyOnTheMainScreen) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    // The field may not exist yet on the first polls, and energy is added only once the board has
    // settled.
    ASSERT_TRUE(game.StepUntil([&] {
        FieldController* field = Field(game);
        return field != nullptr && Settled(*field);
    }));
    auto scenes = game.Resolve<Platform::SceneManager>();
    auto* flights = scenes->FindFirstOfType<DropItemsController>();
    auto energies = game.Resolve<Tarnwell::Game::Economy::EnergyManager>();
    auto features = game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>();
    ASSERT_TRUE(flights && energies && features);
    features->OpenFeature(ZazeZode::Game::OpenConditionKeys::OpenKraken);
    const ZazeZode::Game::EnergyKey energy = ZazeZode::Game::EnergyKeys::EnergyOne;

    // A produced energy of an item is not the bunker's; a restoration of 25 flies 10 icons.
    energies->AddEnergy(energy, 2, std::string("item"), true, true);
    // The third argument tells the two grants apart: the first names an item, this one has no
    // source. Icons from the first would come on top of the 10 that an amount of 25 gives.
    energies->AddEnergy(energy, 25, std::nullopt, true, true);
    ASSERT_TRUE(game.StepUntil([&] { return flights->FlyingCount() == 10; }));
    // The air must be empty before the next part, or leftover icons would spoil its check for
    // zero.
    EXPECT_TRUE(game.StepUntil([&] { return flights->FlyingCount() == 0; }));

    auto screens = game.Resolve<ZazeZode::UI::ScreenSystem>();
    // The closing is started without being awaited; the steps that follow carry it through until
    // the screen system is idle.
    Platform::Forget(screens->CloseAllScreens(true));
    ASSERT_TRUE(game.StepUntil([&] { return !screens->IsProcessing(); }));
    energies->AddEnergy(energy, 5, std::nullopt, true, true);
    // Something that must not happen cannot be waited for, so ten frames give an unwanted flight
    // the time to appear.
    game.Frames(10);
    EXPECT_EQ(flights->FlyingCount(), 0u);
}

// An item over the bunker shows what feeding it gives beside the bunker, drawn in the world.
TEST(FeedDropsTest, TheFeedLabelShowsWhatFeedingGivesBesideTheBunker) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    const std::string farmer = MergeItemKeys::Item::Farmer_1.ToString();
    ASSERT_TRUE(
        game.Resolve<ItemsFactory>()->CreateItem(farmer, std::nullopt, std::nullopt, nullptr));
    FieldController& board = ShownBoard(game);
    game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        ZazeZode::Game::OpenConditionKeys::OpenKraken);
    auto* bunker = InGame<BunkerController>(game);
    ASSERT_NE(bunker, nullptr);
    auto* label = bunker->feedLabelController.Get();
    ASSERT_TRUE(label != nullptr && label->worldValue.Get() != nullptr);
    // The label starts hidden, so its later appearance can be put down to EnterItem.
    EXPECT_FALSE(label->container.Get()->ActiveSelf());
    BaseItemController* fed = nullptr;
    for (const auto& [id, slot] : board.SlotControllers()) {
        if (slot->Item() != nullptr && slot->Item()->DataId().ToString() == farmer)
            fed = slot->Item();
    }
    ASSERT_NE(fed, nullptr);

    bunker->EnterItem(*fed);
    ASSERT_TRUE(game.StepUntil([&] { return label->container.Get()->ActiveSelf(); }));
    const std::string value = label->worldValue.Get()->Text();
    // Stops the test before the first character is read from an empty text, and asks for something
    // after the plus sign.
    ASSERT_GE(value.size(), 2u);
    EXPECT_EQ(value[0], '+') << value;
    game.Frames(2);
    EXPECT_NE(label->worldIcon.Get()->GetSprite(), nullptr);
    game.Shot("feed_label");
    bunker->ExitItem(*fed);
    // No frame is stepped after ExitItem, so the label has to be hidden within that call.
    EXPECT_FALSE(label->container.Get()->ActiveSelf());
}

}  // namespace
}  // namespace Bunker

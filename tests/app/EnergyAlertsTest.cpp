// Energy-change labels over board items in the whole program: a change tied to an item rises
// from it with its amount on the sign's colour and fades out; ended labels go back to the pool
// and are reused; a label whose item goes away while it plays comes back first.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/board/model/items/ItemsFactory.h"
#include "game/board/scene/alerts/ChangeEnergyAlertController.h"
#include "game/board/scene/alerts/EnergyChangeItemAlert.h"
#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/economy/energy/EnergyManager.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace Tarnwell::Game::Board;
using ZazeZode::Game::MergeItemKeys;

BaseItemController* ItemOf(FieldController& board, const std::string& dataId) {
    for (const auto& [id, slot] : board.SlotControllers()) {
        if (slot->Item() != nullptr && slot->Item()->DataId().ToString() == dataId)
            return slot->Item();
    }
    return nullptr;
}

EnergyChangeItemAlert* AlertUnder(BaseItemController& item) {
    auto alerts = item.GetNode().GetComponentsInChildren<EnergyChangeItemAlert>(false);
    return alerts.empty() ? nullptr : alerts.front();
}

TEST(EnergyAlertsTest, ChangesRiseFromTheirItemsFadeAndGoBackToThePool) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    auto factory = game.Resolve<ItemsFactory>();
    const std::string station = MergeItemKeys::Station::FirstStation_1.ToString();
    const std::string farmer = MergeItemKeys::Item::Farmer_1.ToString();
    ASSERT_TRUE(factory->CreateItem(station, std::nullopt, std::nullopt, nullptr));
    ASSERT_TRUE(factory->CreateItem(farmer, std::nullopt, std::nullopt, nullptr));
    FieldController& board = ShownBoard(game);
    auto* controller = InGame<ChangeEnergyAlertController>(game);
    auto energies = game.Resolve<Tarnwell::Game::Economy::EnergyManager>();
    BaseItemController* spender = ItemOf(board, station);
    BaseItemController* producer = ItemOf(board, farmer);
    ASSERT_TRUE(controller && energies && spender && producer);
    const ZazeZode::Game::EnergyKey energy = ZazeZode::Game::EnergyKeys::EnergyOne;

    // Changes of no item, or of an item not on the board, show nothing.
    energies->AddEnergy(energy, 2, std::nullopt, true, true);
    energies->AddEnergy(energy, 2, std::string("gone"), true, true);
    EXPECT_EQ(controller->AlertsInProcess(), 0u);

    energies->AddEnergy(energy, -5, spender->Id(), true, false);
    energies->AddEnergy(energy, 3, producer->Id(), true, true);
    ASSERT_EQ(controller->AlertsInProcess(), 2u);
    EnergyChangeItemAlert* spent = AlertUnder(*spender);
    EnergyChangeItemAlert* produced = AlertUnder(*producer);
    ASSERT_TRUE(spent && produced);
    EXPECT_EQ(spent->amountText.Get()->Text(), "-5");
    EXPECT_EQ(spent->bgImage.Get()->GetColor(), spent->negativeColor);
    EXPECT_EQ(produced->amountText.Get()->Text(), "3");
    EXPECT_EQ(produced->bgImage.Get()->GetColor(), produced->positiveColor);
    const float startY = spent->GetTransform().Position().y;
    game.Frames(8);
    EXPECT_GT(spent->GetTransform().Position().y, startY) << "it rises";
    EXPECT_LT(spent->Alpha(), 1.0f) << "and fades";
    game.Shot("energy_change_alerts", 150);

    ASSERT_TRUE(game.StepUntil([&] { return controller->AlertsInProcess() == 0; }));
    EXPECT_EQ(controller->PooledAlerts(), 2u);
    EXPECT_EQ(AlertUnder(*spender), nullptr) << "back under the controller";
    EXPECT_NEAR(spent->GetTransform().LocalPosition().y, 0.4f, 1e-4f) << "0.4 up";

    // An item released while its label plays sends the label back first; it is reused.
    energies->AddEnergy(energy, -1, producer->Id(), true, false);
    EnergyChangeItemAlert* again = AlertUnder(*producer);
    ASSERT_TRUE(again == spent || again == produced) << "taken from the pool";
    producer->BeforeRelease();
    EXPECT_TRUE(again->IsAnimationEnded());
    EXPECT_EQ(&again->GetNode().Parent()->GetTransform(), controller->parent.Get());
    ASSERT_TRUE(game.StepUntil([&] { return controller->AlertsInProcess() == 0; }));
    EXPECT_EQ(controller->PooledAlerts(), 2u);
}

}  // namespace
}  // namespace Bunker

// The chest after a won battle in the program's composition, headless: a chest that cannot be
// granted gives nothing, its energies included, and leaves the screen to take one again; the
// chest that is granted goes once, with its energies.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/model/BattleManager.h"
#include "game/battle/views/ChestForBattleScreen.h"
#include "game/data/battle/levels/MainLevelData.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/ChestReward.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/ui/chest/ChestScreen.h"
#include "platform/async/Forget.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using Tarnwell::Game::Battle::ChestForBattleScreen;

TEST(ChestForBattleTest, AChestNotGrantedGivesNothingAndTheNextIsGrantedOnceWithItsEnergies) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    auto screens = game.Resolve<ZazeZode::Core::IScreenSystem>();
    auto battles = game.Resolve<Tarnwell::Game::Managers::Battle::BattleManager>();
    auto energies = game.Resolve<Tarnwell::Game::Economy::EnergyManager>();
    ASSERT_TRUE(screens && battles && energies);
    const Tarnwell::Game::Data::Battle::MainLevelData* level = battles->LevelData();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->EnergyRewards.size(), 1u);
    const ZazeZode::Game::EnergyKey key = level->EnergyRewards.front()->EnergyKey;
    energies->AddEnergy(key, -energies->GetEnergyAmount(key), std::nullopt, true, false);

    Platform::Forget(
        screens->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::ChestForBattle, true));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<ChestForBattleScreen>() != nullptr; }));
    ChestForBattleScreen* screen = game.Current<ChestForBattleScreen>();
    game.Frames(10);

    // A chest the design data does not have cannot be granted.
    auto missing = std::make_shared<ZazeZode::Game::ChestReward>(
        ZazeZode::Game::ChestKey("00000000-0000-0000-0000-000000000000"));
    Platform::Task<> failed = screen->TakeReward(missing, &level->EnergyRewards);
    ASSERT_TRUE(game.StepUntil([&] { return failed.IsCompleted(); }));
    game.Frames(10);
    EXPECT_FALSE(screen->IsTaken());
    EXPECT_EQ(energies->GetEnergyAmount(key), 0) << "its energies went without it";
    EXPECT_EQ(game.Current<ChestForBattleScreen>(), screen);
    EXPECT_EQ(game.Current<Tarnwell::Game::UI::ChestScreen>(), nullptr);

    // The level's chest then goes once, however often it is pressed.
    screen->takeFreeChestButton->SimulateClick();
    screen->takeFreeChestButton->SimulateClick();
    ASSERT_TRUE(
        game.StepUntil([&] { return game.Current<Tarnwell::Game::UI::ChestScreen>() != nullptr; }));
    game.Frames(10);
    EXPECT_EQ(energies->GetEnergyAmount(key), 10);

    EXPECT_EQ(log.Texts(Platform::LogLevel::Error),
              (std::vector<std::string>{
                  "[ChestsConfig] Chest with id " + missing->ChestKey.ToString() + " not found",
                  "[ChestForBattleScreen] The chest " + missing->ChestKey.ToString() +
                      " was not granted; it can be taken again"}));
}

}  // namespace
}  // namespace Bunker

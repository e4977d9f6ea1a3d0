// A battle in the whole program on the shipped content: after start-up the hero puts on
// equipment and the battle manager takes it into the battle scene (build index 2, loaded
// beside the game's with its own scope), where the fighters' views stand and the world runs
// on the chronometer's tick until a side has lost and the result screen shows; booking the
// result and going back unloads the scene with its scope.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/CompositionSettings.h"
#include "game/battle/model/BattleManager.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/views/BattleUnitViewController.h"
#include "game/battle/views/ChangeHealthAlertController.h"
#include "game/battle/views/SpawnController.h"
#include "game/battle/world/BattleController.h"
#include "game/battle/world/components/BattleTags.h"
#include "game/battle/world/components/UnitController.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/start/AppController.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/engine/EngineHost.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogCapture.h"
#include "tests/app/TimeServer.h"
#include "tests/support/NullRenderBackend.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RefusingOpener.h"
#include "tests/support/Support.h"
#include "ui/screens/ScreenSystem.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;
using Tarnwell::Game::Battle::BattleController;
using Tarnwell::Game::Managers::Battle::BattleManager;
using Tarnwell::Game::Managers::Battle::BattleResult;
using ZazeZode::Game::ScreenKeys;

const fs::path kContent = TestSupport::SourcePath("content");

TEST(BattleSceneTest, ABattleRunsInTheBattleSceneAndTheSceneGoesWithItsScopeAfterwards) {
    // Captures from before start-up, because the last check searches the log of the whole run.
    Platform::LogCapture log;
    TestSupport::TempDir data;
    // Declared before run and so destroyed after it: the program can reach its backend address
    // until it has shut down. The same holds for the data folder.
    TimeServer time(kContent);
    CompositionSettings settings;
    settings.contentDir = kContent;
    settings.dataDir = data.Path();
    settings.backendUrl = time.Url();
    settings.device = std::make_shared<Platform::DesktopDeviceInfo>();
    settings.urlOpener = std::make_shared<TestSupport::RefusingOpener>();
    // A quit request does nothing here, so it can't end the test process.
    settings.quitApplication = [] {};
    TestSupport::ProgramRun run(settings,
                                std::make_unique<TestSupport::NullRenderBackend>(540, 960));
    Platform::EngineHost& host = run.Host();
    Tarnwell::AppController* controller = &run.Controller();

    // Steps the program until done() holds, for at most 60 seconds of real time. The condition is
    // tested before the first step, so one that already holds costs no frame. A host that refuses
    // to step gives false at once; after a timeout the last done() call decides the answer.
    auto stepUntil = [&host](const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < until) {
            if (!host.Step()) return false;
        }
        return done();
    };
    ASSERT_TRUE(stepUntil([&] { return controller->IsInit(); }));
    const std::shared_ptr<Platform::IObjectResolver> root = controller->Container();
    const auto screens = root->Resolve<UI::ScreenSystem>();
    const auto scenes = root->Resolve<Platform::SceneManager>();
    const auto battles = root->Resolve<BattleManager>();
    const auto equipments = root->Resolve<Tarnwell::Game::Managers::Battle::EquipmentsManager>();
    // Holds the screen by shared pointer while its key is read, and gives a default key when no
    // screen is shown, as can happen between screens.
    auto current = [&screens] {
        std::shared_ptr<Core::IBaseScreen> screen = screens->CurrentScreen();
        return screen ? screen->ScreenKey() : Core::ScreenKey();
    };
    // SetEquipment takes no argument, so each piece is put on before the next is generated.
    for (int piece = 0; piece < 6; ++piece) {
        equipments->GenerateEquipment();
        equipments->SetEquipment();
    }
    // Double speed shortens the fight, which has to finish within the 60 seconds stepUntil allows.
    battles->SetBattleSpeed(2.0f, true);

    Platform::Task<> start = battles->StartBattle();
    // Completion alone doesn't mean success, so the status is asserted separately before the scene
    // is looked up.
    ASSERT_TRUE(stepUntil([&] { return start.IsCompleted(); }));
    ASSERT_EQ(start.Status(), Platform::TaskStatus::Succeeded);
    Platform::Scene* battleScene = scenes->FindSceneByBuildIndex(2);
    ASSERT_NE(battleScene, nullptr);
    // The battle scene becomes the active one while the game scene, build index 1, stays loaded
    // for the way back.
    EXPECT_EQ(scenes->ActiveScene(), battleScene);
    EXPECT_NE(scenes->FindSceneByBuildIndex(1), nullptr) << "loaded beside the game scene";
    EXPECT_EQ(current(), ScreenKeys::MainOrder::Battle);
    // The scene's scope holds what its systems need.
    ASSERT_NE(battleScene->Resolver(), nullptr);
    EXPECT_NE(battleScene->Resolver()->ResolveOptional<Tarnwell::Game::Battle::SpawnController>(),
              nullptr);
    EXPECT_NE(battleScene->Resolver()
                  ->ResolveOptional<Tarnwell::Game::Battle::ChangeHealthAlertController>(),
              nullptr);
    // The controller is expected on the scene's first root; a scene with another root in front
    // would fail here.
    BattleController* battle = battleScene->Root(0).GetComponent<BattleController>();
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(battle->IsRunning());
    // Counts entities in the battle's world, while the check after it counts view components in
    // the node tree. The two must agree at one per fighter.
    const Platform::Filter units = battle->World()
                                       ->CreateFilter()
                                       .With<Tarnwell::Game::Battle::Components::UnitController>()
                                       .Build();
    EXPECT_EQ(units.Count(), 2U) << "both views loaded";
    EXPECT_EQ(battle->GetNode()
                  .GetComponentsInChildren<Tarnwell::Game::Battle::BattleUnitViewController>()
                  .size(),
              2U);

    // Either outcome is accepted, as the fight isn't rigged. A win leads to the chest screen
    // first, a defeat straight to the end screen.
    ASSERT_TRUE(stepUntil([&] {
        return current() == ScreenKeys::MainOrder::ChestForBattle ||
               current() == ScreenKeys::MainOrder::EndBattle;
    })) << "the battle ended";
    // The scene is still loaded at this point, so battle is still valid; only its world and the
    // fighters' views are gone.
    EXPECT_FALSE(battle->IsRunning());
    EXPECT_TRUE(battle->GetNode()
                    .GetComponentsInChildren<Tarnwell::Game::Battle::BattleUnitViewController>()
                    .empty())
        << "the views went with the world";
    // Reads the outcome from the screen shown, so that what is booked next matches how the fight
    // really ended. This must come before the screen changes.
    const BattleResult result =
        current() == ScreenKeys::MainOrder::ChestForBattle ? BattleResult::Win : BattleResult::Lose;

    // The result is booked first and the scene left afterwards, each step finished before the next
    // begins.
    Platform::Task<> booked = battles->EndBattle(result);
    ASSERT_TRUE(stepUntil([&] { return booked.IsCompleted(); }));
    // Unloads the battle scene, so battleScene and battle must not be used from here on. The
    // checks below look the scene up again by its build index instead.
    Platform::Task<> back = battles->ShowMainScene(ScreenKeys::MainOrder::Equipments, nullptr);
    ASSERT_TRUE(stepUntil([&] { return back.IsCompleted(); }));
    ASSERT_EQ(back.Status(), Platform::TaskStatus::Succeeded);
    EXPECT_EQ(scenes->FindSceneByBuildIndex(2), nullptr);
    EXPECT_NE(scenes->FindSceneByBuildIndex(1), nullptr);
    EXPECT_EQ(current(), ScreenKeys::MainOrder::Equipments);
    EXPECT_FALSE(log.Contains(Platform::LogLevel::Error, "[BattleManager]"));
}

}  // namespace
}  // namespace Bunker

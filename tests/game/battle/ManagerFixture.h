#pragma once
// The battle manager over the adventure's model, with a scene manager whose build index 2 is a
// battle scene of the real controller and the headless spawn controller. Each game frame runs
// the main loop, ticks the clock (whose scaled tick drives the battle world) and ticks the
// scenes (which move the views' animations on). Screens, sounds, analytics and quests are
// written to the journal.
//
// Design data: the hero strikes from where it stands; "Rat" has health 20 (+10 a level),
// damage 1, a crit main stat (skipped, it has no base value) and an escape of 0.4 with
// multiplier 0.5; "Ghost" has no stats to generate from. Levels by index: Rat at enemy levels
// 1, 2, 3 and 5, then Ghost, then a unit that is not there.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/battle/model/BattleManager.h"
#include "game/battle/world/BattleController.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/ISceneInstaller.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonValue.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/BattleHarness.h"

namespace Tarnwell::Game::Managers::Battle::Tests {

// The scene's scope: its battle controller and spawn controller.
class TestBattleScope final : public Platform::Component, public Platform::ISceneInstaller {
    BUNKER_TYPE("TestSupport", TestBattleScope, "Tests")

public:
    Platform::ComponentRef<Game::Battle::BattleController> battleController;
    Platform::ComponentRef<TestSupport::HeadlessSpawnController> spawnController;

    void Configure(Platform::ContainerBuilder& builder) override {
        Game::Battle::BattleController* controller = battleController.Get();
        builder.RegisterInstance(std::shared_ptr<Game::Battle::BattleController>(
            controller->shared_from_this(), controller));
        Game::Battle::SpawnController* spawn = spawnController.Get();
        builder.RegisterInstance(
            std::shared_ptr<Game::Battle::SpawnController>(spawn->shared_from_this(), spawn));
    }
    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("battleController", battleController);
        fields("spawnController", spawnController);
    }
};

inline std::string Typed(const char* cls, const std::string& fields = "") {
    return std::string(R"({"$type": "Tarnwell.Game.Data.Battle.)") + cls +
           R"(, Tarnwell.Runtime")" + (fields.empty() ? "" : ", " + fields) + "}";
}

inline std::string UnitsText() {
    const std::string view = Typed("ViewComponent", R"("ViewAsset": "views/unit")");
    const std::string strike =
        Typed("ActionsComponent", R"("Actions": [{"Title": "Strike", "Actions": [)" +
                                      Typed("PlayAnimationPart", R"("AnimationName": "attack")") +
                                      ", " + Typed("DealDamagePart") + ", " +
                                      Typed("WaitDamageAnimationPart") + "]}]");
    const std::string generation =
        Typed("GenerationInfoComponent",
              R"("Stats": [{"StatData": )" + Typed("HealthData", R"("Value": 20)") +
                  R"(, "Multiplier": 10}, {"StatData": )" + Typed("CritData", R"("Chance": 0.5)") +
                  R"(, "Multiplier": 1}, {"StatData": )" + Typed("DamageData", R"("Value": 1)") +
                  R"(, "Multiplier": 0}], "AdditionalStats": [{"StatData": )" +
                  Typed("EscapeData", R"("BaseChance": 0.4)") + R"(, "Multiplier": 0.5}])");
    auto row = [](const char* id, const std::string& components) {
        return std::string(R"({"Id": ")") + id + R"(", "Prefix": "Unit/", "Title": ")" + id +
               R"(", "components": [)" + components + "]}";
    };
    return R"({"config": {"HeroId": "Hero", "delayBeforeActions": 0.2}, "data": [)" +
           row("Hero", view + ", " + strike) + ", " +
           row("Rat", view + ", " + strike + ", " + generation) + ", " +
           row("Ghost", view + ", " + strike) + "]}";
}

inline const std::string LevelsText = R"({"Levels": [
    {"Level": 1, "UnitId": "Rat", "EnemyLevel": 1}, {"Level": 2, "UnitId": "Rat", "EnemyLevel": 2},
    {"Level": 3, "UnitId": "Rat", "EnemyLevel": 3}, {"Level": 4, "UnitId": "Rat", "EnemyLevel": 5},
    {"Level": 5, "UnitId": "Ghost", "EnemyLevel": 1},
    {"Level": 6, "UnitId": "Nobody", "EnemyLevel": 1}]})";

inline const std::string BattleSceneText = R"({"name": "Battle", "children": [
    {"name": "BattleController", "components": [
        {"$type": "Tarnwell.Game.Battle.BattleController, Tarnwell.Runtime",
         "spawnController": "SpawnController"}]},
    {"name": "SpawnController", "components": [
        {"$type": "TestSupport.HeadlessSpawnController, Tests"}]},
    {"name": "Scope", "components": [
        {"$type": "TestSupport.TestBattleScope, Tests", "battleController": "BattleController",
         "spawnController": "SpawnController"}]}]})";

class ManagerTest : public BattleTest {
protected:
    static constexpr float frame = 0.05f;

    void SetUp() override {
        BattleTest::SetUp();
        Load(*configs_.Get<Data::Battle::UnitsConfig>(), UnitsText());
        Load(*configs_.Get<Data::Battle::BattleLevelsConfig>(), LevelsText);
        registry_.Register<Game::Battle::BattleController>();
        registry_.Register<TestSupport::HeadlessSpawnController>();
        registry_.Register<TestBattleScope>();
        scenes = std::make_shared<Platform::SceneManager>();
        scenes->AddBuildScene({"Start", nullptr});
        scenes->AddBuildScene({"Game", nullptr});
        scenes->AddBuildScene(
            {"Battle", Platform::Prefab::Load(Platform::Json::Parse(BattleSceneText), registry_,
                                              "battle scene")});
        scenes->SetActiveScene(scenes->CreateScene("Game"));
        Start();
        scenes->SetRootResolver(
            std::shared_ptr<Platform::IObjectResolver>(std::shared_ptr<void>(), &Container()));
        manager = Container().Resolve<BattleManager>();
        neighbours->battles = manager;
    }
    void TearDown() override {
        // The scenes' scopes hold the container that holds the scenes.
        while (scenes->SceneCount() > 1) scenes->UnloadScene(scenes->SceneAt(1));
        scenes.reset();
        BattleTest::TearDown();
    }

    void RegisterMore(Platform::ContainerBuilder& builder) override {
        builder.Register<BattleManager>();
        builder.RegisterInstance(std::make_shared<TestSupport::RecordingAudio>(journal))
            .As<ZazeZode::Core::IAudioSystem>();
        builder.RegisterInstance(scenes);
    }

    // Summons and wears one piece in each of the first slots.
    void Wear(int pieces) {
        for (int i = 0; i < pieces; ++i) {
            equipments->GenerateEquipment();
            equipments->SetEquipment();
        }
        journal.clear();
    }

    void GameFrame() {
        Frame(frame);
        chronometer->Step(frame);
        scenes->Tick(Platform::FrameTime{frame, frame, ++frames_});
    }
    bool RunGame(const std::function<bool()>& done, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            GameFrame();
        }
        return done();
    }
    // Runs the start to its end; false when it did not end.
    bool StartBattle() {
        Platform::Task<> start = manager->StartBattle();
        if (!RunGame([&] { return start.IsCompleted(); })) return false;
        return start.Status() == Platform::TaskStatus::Succeeded;
    }
    bool Await(Platform::Task<> task) {
        return RunGame([&] { return task.IsCompleted(); });
    }

    Game::Battle::BattleController* Controller() const {
        Platform::Scene* battle = scenes->FindSceneByBuildIndex(2);
        return battle != nullptr && battle->RootCount() > 0
                   ? battle->Root(0).GetComponent<Game::Battle::BattleController>()
                   : nullptr;
    }
    TestSupport::RecordingScreens& Screens() { return *screens; }

    std::shared_ptr<Platform::SceneManager> scenes;
    std::shared_ptr<BattleManager> manager;

private:
    Platform::ComponentRegistry registry_;
    std::uint64_t frames_ = 0;
};

}  // namespace Tarnwell::Game::Managers::Battle::Tests

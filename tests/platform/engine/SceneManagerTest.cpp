#include <gtest/gtest.h>

#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/ISceneInstaller.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/engine/TreeFixtures.h"
#include "tests/support/LoopFixture.h"

namespace TreeTests {
namespace {

using Platform::LoadSceneMode;
using Platform::Node;
using Platform::Prefab;
using Platform::Scene;

// Gives its scene's scope the event log the recorders of that scene resolve.
class LogInstaller final : public Platform::Component, public Platform::ISceneInstaller {
public:
    void Configure(Platform::ContainerBuilder& builder) override { builder.RegisterInstance(log); }
    void VisitFields(Platform::FieldVisitor& fields) override { fields("log", log); }
    std::shared_ptr<EventLog> log;
};

class SceneManagerTest : public TestSupport::LoopTest {
protected:
    SceneManagerTest() {
        Platform::ContainerBuilder builder;
        root_ = builder.Build();
        scenes_.SetRootResolver(root_);
        scenes_.AddBuildScene({"Start", MakeScene("Start", {"App", "Splash"})});
        scenes_.AddBuildScene({"Game", MakeScene("Game", {"Board"})});
        scenes_.AddBuildScene({"Battle", MakeScene("Battle", {"Arena"})});
    }

    // Roots with a recorder each, labelled by the root's name, and the installer.
    std::shared_ptr<Prefab> MakeScene(const std::string& name, std::vector<std::string> roots) {
        std::shared_ptr<Node> holder = Node::Create(name);
        holder->AddComponent<LogInstaller>().log = log_;
        for (const std::string& root : roots) {
            Node& node = AddChild(*holder, root);
            node.AddComponent<Recorder>().label = root;
        }
        return Prefab::FromNode(*holder, name);
    }
    std::vector<std::string> Names(const Scene& scene) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < scene.RootCount(); ++i) names.push_back(scene.Root(i).Name());
        return names;
    }

    std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>();
    std::shared_ptr<Platform::Container> root_;
    Platform::SceneManager scenes_;
};

TEST_F(SceneManagerTest, SingleLoadsReplaceAndSurvivorsStay) {
    Scene* start = scenes_.LoadScene(0);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Names(*start), (std::vector<std::string>{"App", "Splash"}));
    EXPECT_EQ(scenes_.ActiveScene(), start);
    EXPECT_EQ(log_->events,
              (std::vector<std::string>{"App:Inject", "Splash:Inject", "App:Awake", "App:OnEnable",
                                        "Splash:Awake", "Splash:OnEnable"}))
        << "the scene's installers fill its scope before anything is injected or woken";

    Node& app = start->Root(0);
    Platform::NodeRef appRef(app);
    scenes_.DontDestroyOnLoad(app);
    log_->Clear();

    Scene* game = scenes_.LoadScene(1, LoadSceneMode::Single);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(log_->events,
              (std::vector<std::string>{"Splash:OnDisable", "Splash:OnDestroy", "Board:Inject",
                                        "Board:Awake", "Board:OnEnable"}));
    EXPECT_TRUE(appRef) << "the survivor is still there";
    EXPECT_EQ(appRef->GetScene(), &scenes_.PersistentScene());
    EXPECT_EQ(scenes_.SceneCount(), 2u);
    EXPECT_EQ(scenes_.FindSceneByBuildIndex(0), nullptr);

    Scene* battle = scenes_.LoadScene(2, LoadSceneMode::Additive);
    EXPECT_EQ(scenes_.SceneCount(), 3u);
    EXPECT_EQ(scenes_.ActiveScene(), game) << "an additive scene does not take over";
    EXPECT_NE(battle->Resolver(), game->Resolver()) << "each scene has its own scope";
    scenes_.UnloadScene(*battle);
    EXPECT_EQ(scenes_.SceneCount(), 2u);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnTheNextFrame) {
    Platform::Task<Scene*> loading = scenes_.LoadSceneAsync(1);
    EXPECT_EQ(scenes_.FindSceneByBuildIndex(1), nullptr);
    Frame();
    ASSERT_TRUE(loading.IsCompleted());
    EXPECT_EQ(loading.Result()->Name(), "Game");
}

TEST_F(SceneManagerTest, UnknownBuildIndexIsReported) {
    Platform::LogCapture capture;
    EXPECT_EQ(scenes_.LoadScene(7), nullptr);
    EXPECT_TRUE(
        capture.Contains("[SceneManager] Scene with build index 7 is not in the build list"));
}

// A scene given by its reader is read once, when prepared or at its first load; one whose
// reader gives nothing stays in the list and fails its loads like a missing one.
TEST_F(SceneManagerTest, AReadSceneIsReadOnceWhenPreparedOrFirstLoaded) {
    int reads = 0;
    std::shared_ptr<Prefab> shop = MakeScene("Shop", {"Counter"});
    scenes_.AddBuildScene({"Shop", nullptr, [&]() -> std::shared_ptr<const Prefab> {
                               ++reads;
                               return shop;
                           }});
    scenes_.AddBuildScene({"Broken", nullptr, [&]() -> std::shared_ptr<const Prefab> {
                               ++reads;
                               return nullptr;
                           }});
    EXPECT_EQ(reads, 0);
    scenes_.PrepareBuildScene(3);
    EXPECT_EQ(reads, 1);
    for (int load = 0; load < 2; ++load) {
        Scene* loaded = scenes_.LoadScene(3);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(Names(*loaded), (std::vector<std::string>{"Counter"}));
    }
    EXPECT_EQ(reads, 1);

    Platform::LogCapture capture;
    EXPECT_EQ(scenes_.LoadScene(4), nullptr);
    EXPECT_EQ(scenes_.LoadScene(4), nullptr);
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(
        capture.Contains("[SceneManager] Scene with build index 4 is not in the build list"));
    scenes_.PrepareBuildScene(9);  // out of the list: nothing happens
}

TEST_F(SceneManagerTest, InstancesWithoutParentGoToTheActiveScene) {
    Scene* game = scenes_.LoadScene(1);
    std::shared_ptr<Node> original = Node::Create("Effect");
    original->AddComponent<Recorder>().label = "Effect";
    log_->Clear();
    Node& effect = scenes_.Instantiate(*original);
    EXPECT_EQ(effect.GetScene(), game);
    EXPECT_EQ(log_->events.front(), "Effect:Inject") << "injected from the scene's scope";
}

}  // namespace
}  // namespace TreeTests

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/ecs/Ecs.h"

namespace Platform {
namespace {

struct Unit {
    int hits = 0;
};
struct ReadyTag {};

using Log = std::vector<std::string>;

// Records its calls and runs an optional body on update.
class ScriptedSystem : public ISystem {
public:
    ScriptedSystem(std::string name, Log& log, std::function<void(Platform::World&)> body = {})
        : name_(std::move(name)), log_(&log), body_(std::move(body)) {}

    Platform::World* World() const override { return world_; }
    void SetWorld(Platform::World* world) override { world_ = world; }
    void OnAwake() override { log_->push_back("awake " + name_); }
    void OnUpdate(float) override {
        log_->push_back(name_);
        if (body_) body_(*world_);
    }
    void Dispose() override { log_->push_back("dispose " + name_); }

private:
    std::string name_;
    Log* log_;
    std::function<void(Platform::World&)> body_;
    Platform::World* world_ = nullptr;
};

class ListFeature : public UpdateFeature {
public:
    explicit ListFeature(std::vector<std::unique_ptr<ISystem>> systems)
        : systems_(std::move(systems)) {}
    void Initialize() override {
        for (std::unique_ptr<ISystem>& system : systems_) AddSystem(std::move(system));
    }

private:
    std::vector<std::unique_ptr<ISystem>> systems_;
};

std::unique_ptr<UpdateFeature> Feature(Log& log, std::vector<std::string> names,
                                       std::function<void(World&)> lastBody = {}) {
    std::vector<std::unique_ptr<ISystem>> systems;
    for (std::size_t i = 0; i < names.size(); ++i) {
        systems.push_back(std::make_unique<ScriptedSystem>(
            names[i], log, i + 1 == names.size() ? lastBody : std::function<void(World&)>()));
    }
    return std::make_unique<ListFeature>(std::move(systems));
}

TEST(WorldUpdateTest, FeaturesRunByOrderAndSystemsInTheOrderAdded) {
    Log log;  // outlives the world, whose teardown logs
    World world;
    world.RegisterFeature(Feature(log, {"c", "d"}), 1);
    world.RegisterFeature(Feature(log, {"a", "b"}), 0);
    world.RegisterFeature(Feature(log, {"e"}), 1);
    EXPECT_TRUE(log.empty()) << "nothing awakes before the first update";

    world.Update(0.1f);
    EXPECT_EQ(
        log, (Log{"awake a", "a", "awake b", "b", "awake c", "c", "awake d", "d", "awake e", "e"}));
    log.clear();
    world.Update(0.1f);
    EXPECT_EQ(log, (Log{"a", "b", "c", "d", "e"}));
}

TEST(WorldUpdateTest, SystemsGetTheirWorld) {
    Log log;  // outlives the world, whose teardown logs
    World world;
    auto feature = std::make_unique<ListFeature>(std::vector<std::unique_ptr<ISystem>>{});
    auto early = std::make_unique<ScriptedSystem>("early", log);
    ISystem* earlyPtr = early.get();
    feature->AddSystem(std::move(early));
    EXPECT_EQ(earlyPtr->World(), nullptr);
    UpdateFeature* featurePtr = feature.get();
    world.RegisterFeature(std::move(feature), 0);
    EXPECT_EQ(featurePtr->World(), &world);
    EXPECT_EQ(earlyPtr->World(), &world);
    auto late = std::make_unique<ScriptedSystem>("late", log);
    ISystem* latePtr = late.get();
    featurePtr->AddSystem(std::move(late));
    EXPECT_EQ(latePtr->World(), &world);
    EXPECT_THROW(featurePtr->AddSystem(nullptr), std::logic_error);
}

TEST(WorldUpdateTest, LaterSystemsSeeChangesOfTheSameUpdate) {
    Log log;  // outlives the world, whose teardown logs
    World world;
    Entity unit = world.CreateEntity();
    unit.Set<Unit>();
    Filter ready = world.CreateFilter().With<Unit, ReadyTag>().Build();
    std::vector<std::unique_ptr<ISystem>> systems;
    systems.push_back(std::make_unique<ScriptedSystem>("mark", log, [&](World&) {
        for (Entity e : world.CreateFilter().With<Unit>().Without<ReadyTag>().Build())
            e.Add<ReadyTag>();
    }));
    systems.push_back(std::make_unique<ScriptedSystem>("hit", log, [&](World&) {
        for (Entity e : ready) {
            ++e.Get<Unit>().hits;
            e.Remove<ReadyTag>();
        }
    }));
    world.RegisterFeature(std::make_unique<ListFeature>(std::move(systems)), 0);
    world.Update(0);
    world.Update(0);
    EXPECT_EQ(unit.Get<Unit>().hits, 2);
}

TEST(WorldUpdateTest, DisposeFromInsideAnUpdate) {
    Log log;  // outlives the world, whose teardown logs
    World world;
    Entity unit = world.CreateEntity();
    unit.Set<Unit>();
    world.RegisterFeature(Feature(log, {"a", "b"},
                                  [&](World& w) {
                                      Unit& held = unit.Get<Unit>();
                                      w.Dispose();
                                      log.push_back(w.IsDisposed() ? "disposed" : "running");
                                      // What the system holds lives until it returns.
                                      held.hits = 1;
                                      log.push_back(unit.IsAlive() ? "alive" : "removed");
                                  }),
                          0);
    world.RegisterFeature(Feature(log, {"c"}), 1);
    world.Update(0);
    EXPECT_EQ(log, (Log{"awake a", "a", "awake b", "b", "disposed", "removed", "dispose a",
                        "dispose b", "dispose c"}));
    log.clear();
    world.Update(0);
    world.Dispose();
    EXPECT_TRUE(log.empty());
}

// The end of a battle: a final update, then dispose, both from inside an update.
TEST(WorldUpdateTest, NestedUpdateThenDisposeFromInsideASystem) {
    Log log;  // outlives the world, whose teardown logs
    World world;
    Entity unit = world.CreateEntity();
    unit.Set<Unit>();
    bool ended = false;
    world.RegisterFeature(Feature(log, {"a", "end"},
                                  [&](World& w) {
                                      if (ended) return;
                                      ended = true;
                                      w.Update(0);
                                      w.Dispose();
                                  }),
                          0);
    world.RegisterFeature(Feature(log, {"last"}), 1);
    world.Update(0.5f);
    EXPECT_EQ(log, (Log{"awake a", "a", "awake end", "end", "a", "end", "awake last", "last",
                        "dispose a", "dispose end", "dispose last"}));
}

TEST(WorldUpdateTest, AFeatureRegisteredDuringAnUpdateRunsFromTheNext) {
    Log log;  // outlives the world, whose teardown logs
    World world;
    bool registered = false;
    world.RegisterFeature(Feature(log, {"a"},
                                  [&](World& w) {
                                      if (registered) return;
                                      registered = true;
                                      w.RegisterFeature(Feature(log, {"first"}), -1);
                                  }),
                          0);
    world.Update(0);
    EXPECT_EQ(log, (Log{"awake a", "a"}));
    log.clear();
    world.Update(0);
    EXPECT_EQ(log, (Log{"awake first", "first", "a"}));
    EXPECT_EQ(world.FeatureCount(), 2u);
}

TEST(WorldUpdateTest, AThrowingSystemLeavesTheWorldUsable) {
    Log log;
    World world;
    bool thrown = false;
    world.RegisterFeature(Feature(log, {"a", "fails"},
                                  [&](World&) {
                                      if (thrown) return;
                                      thrown = true;
                                      throw std::runtime_error("broken");
                                  }),
                          0);
    EXPECT_THROW(world.Update(0), std::runtime_error);
    world.Update(0);
    EXPECT_EQ(log, (Log{"awake a", "a", "awake fails", "fails", "a", "fails"}));
    log.clear();
    world.Dispose();
    EXPECT_EQ(log, (Log{"dispose a", "dispose fails"})) << "torn down at once, outside updates";
}

TEST(WorldUpdateTest, DisposeOutsideAnUpdateAndDestruction) {
    Log log;
    {
        World world;
        world.RegisterFeature(Feature(log, {"a"}), 0);
        world.Update(0);
        world.Dispose();
        world.Dispose();
        EXPECT_EQ(log, (Log{"awake a", "a", "dispose a"}));
        EXPECT_THROW(world.RegisterFeature(Feature(log, {"b"}), 0), std::logic_error);
    }
    log.clear();
    {
        World world;
        world.RegisterFeature(Feature(log, {"never updated"}), 0);
    }
    EXPECT_EQ(log, (Log{"dispose never updated"}));
}

}  // namespace
}  // namespace Platform

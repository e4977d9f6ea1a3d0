#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ecs/Ecs.h"

namespace Platform {
namespace {

struct Health {
    float maxValue = 0;
    float currentValue = 0;
};
struct Position {
    float x = 0;
    float y = 0;
};
struct DeadTag {};

// Neither copyable nor movable, like a component holding a reactive property.
struct Pinned {
    explicit Pinned(int v) : value(v), self(this) {}
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
    int value;
    Pinned* self;
};

// Holds a share of a token, so the test can count live copies.
struct Tracked {
    std::shared_ptr<int> token;
};

TEST(EntityTest, NoneAndCreatedHandles) {
    Entity none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_TRUE(none.IsNullOrRemoved());
    EXPECT_FALSE(none.Has<Health>());
    EXPECT_EQ(none.TryGet<Health>(), nullptr);
    EXPECT_FALSE(none.Remove<Health>());
    EXPECT_THROW(none.Add<DeadTag>(), std::logic_error);

    World world;
    Entity a = world.CreateEntity();
    Entity b = world.CreateEntity();
    EXPECT_TRUE(a.IsAlive());
    EXPECT_FALSE(a.IsNullOrRemoved());
    EXPECT_EQ(a.World(), &world);
    EXPECT_NE(a, b);
    EXPECT_EQ(world.EntityCount(), 2u);
}

TEST(EntityTest, RemovedHandleStaysRemovedWhenItsIndexIsReused) {
    World world;
    Entity old = world.CreateEntity();
    old.Set<Health>(Health{10, 10});
    EXPECT_TRUE(world.RemoveEntity(old));
    EXPECT_FALSE(world.RemoveEntity(old));

    Entity reused = world.CreateEntity();
    ASSERT_EQ(reused.Index(), old.Index());
    EXPECT_NE(reused.Generation(), old.Generation());
    EXPECT_NE(reused, old);
    EXPECT_TRUE(reused.IsAlive());
    EXPECT_FALSE(reused.Has<Health>()) << "a reused index starts with no components";
    EXPECT_TRUE(old.IsNullOrRemoved());

    // The old handle never reaches the new entity's components.
    reused.Set<Health>(Health{5, 5});
    EXPECT_FALSE(old.Has<Health>());
    EXPECT_EQ(old.TryGet<Health>(), nullptr);
    EXPECT_FALSE(old.Remove<Health>());
    EXPECT_THROW(old.Get<Health>(), std::logic_error);
    EXPECT_THROW(old.Set<Health>(Health{1, 1}), std::logic_error);
    EXPECT_THROW(old.Add<DeadTag>(), std::logic_error);
    EXPECT_FALSE(world.RemoveEntity(old));
    EXPECT_TRUE(reused.IsAlive());
    EXPECT_EQ(reused.Get<Health>().maxValue, 5);
}

TEST(EntityTest, ComponentOperations) {
    World world;
    Entity e = world.CreateEntity();

    EXPECT_FALSE(e.Has<Health>());
    EXPECT_EQ(e.TryGet<Health>(), nullptr);

    e.Set<Health>(Health{100, 80});
    e.Get<Health>().currentValue -= 30;
    EXPECT_EQ(e.Get<Health>().currentValue, 50);

    // Add keeps what is there; Set overwrites.
    e.Add<Health>(Health{1, 1});
    EXPECT_EQ(e.Get<Health>().maxValue, 100);
    e.Set<Health>(Health{7, 7});
    EXPECT_EQ(e.Get<Health>().maxValue, 7);
    ASSERT_NE(e.TryGet<Health>(), nullptr);
    EXPECT_EQ(e.TryGet<Health>()->currentValue, 7);

    // Arguments are forwarded to the component's construction, aggregates included.
    e.Set<Position>(1.5f, 2.5f);
    EXPECT_EQ(e.Get<Position>().y, 2.5f);

    e.Add<DeadTag>();
    e.Add<DeadTag>();
    EXPECT_TRUE(e.Has<DeadTag>());

    EXPECT_TRUE(e.Remove<Health>());
    EXPECT_FALSE(e.Remove<Health>());
    EXPECT_FALSE(e.Has<Health>());
    EXPECT_TRUE(e.Has<Position>());
    EXPECT_TRUE(e.Remove<DeadTag>());
    EXPECT_FALSE(e.Has<DeadTag>());
}

TEST(EntityTest, GetOfAMissingComponentNamesTheType) {
    World world;
    Entity e = world.CreateEntity();
    try {
        e.Get<Health>();
        FAIL() << "Get of a missing component returned";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("Health"), std::string::npos) << error.what();
    }
}

TEST(EntityTest, ComponentsStayInPlaceWhileOthersComeAndGo) {
    World world;
    Entity first = world.CreateEntity();
    Pinned& pinned = first.Set<Pinned>(1);
    Health& health = first.Set<Health>(Health{3, 3});
    std::vector<Entity> others;
    for (int i = 0; i < 300; ++i) {
        Entity other = world.CreateEntity();
        other.Set<Pinned>(i);
        other.Set<Health>(Health{});
        others.push_back(other);
    }
    for (std::size_t i = 0; i < others.size(); i += 2) world.RemoveEntity(others[i]);
    EXPECT_EQ(&first.Get<Pinned>(), &pinned);
    EXPECT_EQ(pinned.self, &pinned);
    EXPECT_EQ(&first.Get<Health>(), &health);
    EXPECT_EQ(others[1].Get<Pinned>().value, 1);

    // A type that cannot be assigned is replaced by a new object.
    first.Set<Pinned>(42);
    EXPECT_EQ(first.Get<Pinned>().value, 42);
    EXPECT_EQ(first.Get<Pinned>().self, &first.Get<Pinned>());
}

TEST(EntityTest, EveryComponentIsDestroyedOnce) {
    auto token = std::make_shared<int>(0);
    {
        World world;
        Entity removedOne = world.CreateEntity();
        Entity removedEntity = world.CreateEntity();
        Entity overwritten = world.CreateEntity();
        Entity kept = world.CreateEntity();
        for (Entity e : {removedOne, removedEntity, overwritten, kept}) e.Set<Tracked>(token);
        EXPECT_EQ(token.use_count(), 5);

        removedOne.Remove<Tracked>();
        world.RemoveEntity(removedEntity);
        overwritten.Set<Tracked>(Tracked{});
        EXPECT_EQ(token.use_count(), 2);
        // The world goes without Dispose: its destructor releases the last one.
    }
    EXPECT_EQ(token.use_count(), 1);
}

// A destructor that calls back into the world while its entity is being removed.
struct CallsBack {
    Entity self;
    Entity other;
    std::vector<std::string>* log;
    ~CallsBack() {
        if (log == nullptr) return;
        log->push_back(self.IsAlive() ? "self alive" : "self removed");
        log->push_back(self.Has<Health>() ? "self has health" : "self has no health");
        self.World()->RemoveEntity(other);
    }
};

TEST(EntityTest, DestructorsMayCallBackDuringRemoval) {
    World world;
    std::vector<std::string> log;
    Entity other = world.CreateEntity();
    other.Set<Health>(Health{1, 1});
    Entity e = world.CreateEntity();
    e.Set<Health>(Health{1, 1});
    // Armed only once stored, so the temporary's destructor does nothing.
    e.Set<CallsBack>(CallsBack{e, other, nullptr}).log = &log;
    world.RemoveEntity(e);
    EXPECT_EQ(log, (std::vector<std::string>{"self removed", "self has no health"}));
    EXPECT_FALSE(other.IsAlive());
    EXPECT_EQ(world.EntityCount(), 0u);
}

TEST(EntityTest, HandlesOfADisposedWorldTestRemoved) {
    World world;
    Entity e = world.CreateEntity();
    e.Set<Health>(Health{1, 1});
    EXPECT_FALSE(World::IsNullOrDisposed(&world));
    world.Dispose();
    world.Dispose();
    EXPECT_TRUE(World::IsNullOrDisposed(&world));
    EXPECT_TRUE(World::IsNullOrDisposed(nullptr));
    EXPECT_TRUE(e.IsNullOrRemoved());
    EXPECT_FALSE(e.Has<Health>());
    EXPECT_EQ(world.EntityCount(), 0u);
    EXPECT_THROW(world.CreateEntity(), std::logic_error);
    EXPECT_THROW(world.CreateFilter().With<Health>().Build(), std::logic_error);
}

}  // namespace
}  // namespace Platform

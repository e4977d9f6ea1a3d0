#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/ecs/Ecs.h"

namespace Platform {
namespace {

struct Unit {
    int id = 0;
};
struct DestroyTag {};
struct ActiveTag {};

std::vector<int> Ids(const Filter& filter) {
    std::vector<int> ids;
    for (Entity e : filter) ids.push_back(e.Get<Unit>().id);
    return ids;
}

class FilterTest : public testing::Test {
protected:
    Entity Spawn(int id) {
        Entity e = world.CreateEntity();
        e.Set<Unit>(Unit{id});
        return e;
    }

    World world;
};

TEST_F(FilterTest, IncludedAndExcludedTypes) {
    Filter units = world.CreateFilter().With<Unit>().Without<DestroyTag>().Build();
    Filter active = world.CreateFilter().With<Unit, ActiveTag>().Build();
    EXPECT_TRUE(units.IsEmpty());
    EXPECT_TRUE(units.First().IsNull());

    Entity a = Spawn(1);
    Entity b = Spawn(2);
    Entity c = Spawn(3);
    world.CreateEntity().Add<ActiveTag>();  // no Unit: in neither filter
    b.Add<ActiveTag>();
    c.Add<ActiveTag>();
    c.Add<DestroyTag>();

    EXPECT_EQ(Ids(units), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(active), (std::vector<int>{2, 3}));
    EXPECT_EQ(units.Count(), 2u);
    EXPECT_EQ(units.First(), a);

    c.Remove<DestroyTag>();
    a.Add<DestroyTag>();
    b.Remove<Unit>();
    EXPECT_EQ(Ids(units), (std::vector<int>{3}));
    EXPECT_EQ(Ids(active), (std::vector<int>{3}));
    world.RemoveEntity(c);
    EXPECT_TRUE(units.IsEmpty());
    EXPECT_TRUE(active.IsEmpty());
}

TEST_F(FilterTest, CreationOrderHoldsAcrossIndexReuseAndRejoining) {
    Entity a = Spawn(1);
    Spawn(2);
    Entity c = Spawn(3);
    world.RemoveEntity(a);
    Entity d = Spawn(4);  // takes a's index
    ASSERT_EQ(d.Index(), a.Index());
    c.Remove<Unit>();
    c.Set<Unit>(Unit{3});

    Filter units = world.CreateFilter().With<Unit>().Build();
    EXPECT_EQ(Ids(units), (std::vector<int>{2, 3, 4})) << "built after the changes";
    Spawn(5);
    c.Remove<Unit>();
    c.Set<Unit>(Unit{3});
    EXPECT_EQ(Ids(units), (std::vector<int>{2, 3, 4, 5})) << "kept up to date";
    EXPECT_EQ(units.First().Get<Unit>().id, 2);
}

TEST_F(FilterTest, EntitiesRemovedDuringAPassAreSkipped) {
    std::vector<Entity> spawned;
    for (int id = 1; id <= 5; ++id) spawned.push_back(Spawn(id));
    Filter units = world.CreateFilter().With<Unit>().Build();

    std::vector<int> visited;
    for (Entity e : units) {
        const int id = e.Get<Unit>().id;
        visited.push_back(id);
        if (id == 2) {
            world.RemoveEntity(e);           // the current one
            world.RemoveEntity(spawned[3]);  // a later one, id 4
            Spawn(6).Add<ActiveTag>();       // reuses an index, but is new
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Ids(units), (std::vector<int>{1, 3, 5, 6}));
}

TEST_F(FilterTest, MembershipChangesAreSeenByTheNextPassOnly) {
    Entity a = Spawn(1);
    Entity b = Spawn(2);
    Entity c = Spawn(3);
    Filter units = world.CreateFilter().With<Unit>().Without<DestroyTag>().Build();

    std::vector<int> visited;
    for (Entity e : units) {
        visited.push_back(e.Get<Unit>().id);
        if (e == a) {
            c.Add<DestroyTag>();  // leaves, but this pass still visits it
            Spawn(4);             // joins, from the next pass
            b.Add<DestroyTag>();
            b.Remove<DestroyTag>();
        }
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(units), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(units.Count(), 3u);
}

TEST_F(FilterTest, PassesNestOverTheSameFilter) {
    for (int id = 1; id <= 3; ++id) Spawn(id);
    Filter units = world.CreateFilter().With<Unit>().Build();
    for (int round = 0; round < 3; ++round) {
        std::vector<int> pairs;
        for (Entity outer : units) {
            for (Entity inner : units) {
                pairs.push_back(outer.Get<Unit>().id * 10 + inner.Get<Unit>().id);
                if (inner.Get<Unit>().id == 2) break;  // leaves a pass early
            }
        }
        EXPECT_EQ(pairs, (std::vector<int>{11, 12, 21, 22, 31, 32})) << "round " << round;
    }
}

TEST_F(FilterTest, FiltersWithTheSameRuleAreOne) {
    Filter first = world.CreateFilter().With<Unit, ActiveTag>().Without<DestroyTag>().Build();
    Filter same = world.CreateFilter()
                      .With<ActiveTag>()
                      .With<Unit>()
                      .Without<DestroyTag, DestroyTag>()
                      .Build();
    Filter other = world.CreateFilter().With<Unit, ActiveTag>().Build();
    EXPECT_EQ(first, same);
    EXPECT_NE(first, other);
    EXPECT_EQ(world.FilterCount(), 2u);
    EXPECT_THROW(world.CreateFilter().With<Unit>().Without<Unit>().Build(), std::logic_error);
}

TEST_F(FilterTest, AFilterWithOnlyExclusionsTakesNewEntities) {
    Filter notDestroyed = world.CreateFilter().Without<DestroyTag>().Build();
    Entity a = world.CreateEntity();
    Entity b = world.CreateEntity();
    Entity c = world.CreateEntity();
    b.Add<DestroyTag>();
    world.RemoveEntity(c);
    std::vector<Entity> members;
    for (Entity e : notDestroyed) members.push_back(e);
    EXPECT_EQ(members, std::vector<Entity>{a});
    b.Remove<DestroyTag>();
    EXPECT_EQ(notDestroyed.Count(), 2u);
}

TEST_F(FilterTest, ADisposedWorldsFiltersAreEmpty) {
    Spawn(1);
    Filter units = world.CreateFilter().With<Unit>().Build();
    world.Dispose();
    EXPECT_TRUE(units.IsEmpty());
    EXPECT_TRUE(units.First().IsNull());
    EXPECT_TRUE(Ids(units).empty());
    EXPECT_TRUE(Ids(Filter()).empty()) << "a none filter iterates nothing";
}

}  // namespace
}  // namespace Platform

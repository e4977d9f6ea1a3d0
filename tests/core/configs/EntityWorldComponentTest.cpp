#include <gtest/gtest.h>

#include "core/configs/EntityWorldComponent.h"

namespace {

struct Health {
    int value = 0;
};

class HealthComponent final : public ZazeZode::Core::BaseComponentOf<Health> {
public:
    explicit HealthComponent(int value) : value_(value) {}
    std::string Title() const override { return "Health"; }
    Health GetComponent() const override { return Health{value_}; }

private:
    int value_;
};

TEST(EntityWorldComponent, SetsItsValueOnTheEntityReplacingAnyHeldOne) {
    Platform::World world;
    Platform::Entity entity = world.CreateEntity();
    entity.Set<Health>(Health{1});
    HealthComponent(40).SetToEntity(entity);
    EXPECT_EQ(entity.Get<Health>().value, 40);
}

}  // namespace

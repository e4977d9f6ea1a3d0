// What a folder's registration gives the program: configs made fresh for each composition and
// served under their class, their roles and the interfaces named; types built by the
// container; component classes and "$type" tags; display layers stacked where they ask; and
// a registration made twice refused.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/composition/Registry.h"
#include "core/composition/RegistryInjectAdapter.h"
#include "core/configs/BaseConfig.h"
#include "core/configs/IEntityConfig.h"
#include "core/contracts/app/IManager.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/json/Json.h"

namespace {

using namespace ZazeZode::Core;

class IPriceList {
public:
    virtual ~IPriceList() = default;
};

class PricesConfig final : public BaseConfig, public IPriceList {
    BUNKER_TYPE("ZazeZode.Tests", PricesConfig, "ZazeZode.Tests")

public:
    PricesConfig() : BaseConfig("PricesConfig") {}
};

class CountManager final : public IManager {};

class Badge final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Tests", Badge, "ZazeZode.Tests")
};

class IShape {
public:
    virtual ~IShape() = default;
    virtual void VisitFields(Platform::JsonFields&) {}
};
class Circle final : public IShape {
    BUNKER_TYPE("ZazeZode.Tests", Circle, "ZazeZode.Tests")

public:
    int radius = 0;
    void VisitFields(Platform::JsonFields& fields) override { fields("radius", radius); }
};

std::vector<std::string> Titles(const Registry& registry) {
    std::vector<std::string> titles;
    for (const RegisteredOrder& order : registry.Orders()) titles.push_back(order.Title);
    return titles;
}

TEST(RegistryTest, ConfigsAreFreshPerCompositionAndServedUnderTheirRoles) {
    auto registry = std::make_shared<Registry>();
    registry->Config<PricesConfig, IPriceList>().Type<CountManager>();

    const ConfigSet first = registry->MakeConfigs();
    const ConfigSet second = registry->MakeConfigs();
    ASSERT_NE(first.Get<PricesConfig>(), nullptr);
    EXPECT_NE(first.Get<PricesConfig>(), second.Get<PricesConfig>());
    EXPECT_EQ(first.JsonConfigs().size(), 1U);

    Platform::ContainerBuilder builder;
    RegistryInjectAdapter(registry).Configure(builder);
    std::shared_ptr<Platform::Container> container = builder.Build();
    const std::shared_ptr<PricesConfig> served = container->Resolve<PricesConfig>();
    EXPECT_EQ(container->Resolve<IPriceList>().get(), static_cast<IPriceList*>(served.get()));
    EXPECT_EQ(container->Resolve<IJsonConfig>().get(), static_cast<IJsonConfig*>(served.get()));
    EXPECT_EQ(container->Resolve<BaseConfig>().get(), static_cast<BaseConfig*>(served.get()));
    EXPECT_FALSE(container->IsRegistered<IEntityConfig>());
    // A manager is found as one without naming the role.
    ASSERT_EQ(container->ResolveAll<IManager>().size(), 1U);
    EXPECT_EQ(container->ResolveAll<IManager>()[0].get(),
              static_cast<IManager*>(container->Resolve<CountManager>().get()));
}

TEST(RegistryTest, ComponentsAndTagsAreNameableOnceRegistered) {
    Registry registry;
    registry.Component<Badge>().JsonTypes<IShape, Circle>();
    Platform::ComponentRegistry components;
    EXPECT_FALSE(components.Contains("ZazeZode.Tests.Badge"));
    registry.RegisterComponents(components);
    EXPECT_TRUE(components.Contains("ZazeZode.Tests.Badge"));

    std::shared_ptr<IShape> shape;
    std::string error;
    ASSERT_TRUE(Platform::Json::TryPopulate(
        shape, R"({"$type": "ZazeZode.Tests.Circle, ZazeZode.Tests", "radius": 3})", &error))
        << error;
    EXPECT_EQ(dynamic_cast<Circle&>(*shape).radius, 3);
}

TEST(RegistryTest, OrdersStackAboveTheLayerTheyNameOrOnTop) {
    Registry registry;
    registry.Order(OrderKey("a"), "Main").Order(OrderKey("b"), "Alert").Order(OrderKey("c"), "Top");
    registry.Order(OrderKey("d"), "Offline", "Main").Order(OrderKey("e"), "Bonus");
    EXPECT_EQ(Titles(registry),
              (std::vector<std::string>{"Main", "Offline", "Alert", "Top", "Bonus"}));
}

TEST(RegistryTest, ARegistrationMadeTwiceOrOutOfPlaceIsAProgrammersFault) {
    Registry registry;
    registry.Config<PricesConfig>().Type<CountManager>();
    registry.Order(OrderKey("a"), "Main");
    registry.Screen(ScreenKey("s"), "Shop", OrderKey("a"), "prefabs/Shop");
    EXPECT_THROW(registry.Config<PricesConfig>(), std::logic_error);
    EXPECT_THROW(registry.Type<CountManager>(), std::logic_error);
    EXPECT_THROW(registry.Order(OrderKey("b"), "Main"), std::logic_error);
    EXPECT_THROW(registry.Order(OrderKey("b"), "Alert", "Nowhere"), std::logic_error);
    EXPECT_THROW(registry.Screen(ScreenKey("s"), "Store", OrderKey("a"), "prefabs/Store"),
                 std::logic_error);
    EXPECT_EQ(registry.Types().size(), 1U);
    EXPECT_EQ(registry.Screens().size(), 1U);
}

}  // namespace

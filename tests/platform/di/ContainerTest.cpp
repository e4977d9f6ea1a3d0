#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/DI.h"

using namespace Platform;

namespace DiTest {

struct IRole {
    virtual ~IRole() = default;
    virtual std::string Name() const = 0;
};
struct IOther {
    virtual ~IOther() = default;
    virtual int Number() const = 0;
};

// Two polymorphic bases, so the IOther part sits at an offset and a wrong cast shows.
class Both : public IRole, public IOther {
public:
    std::string Name() const override { return "both"; }
    int Number() const override { return 7; }
};

class Named : public IRole {
public:
    explicit Named(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }

private:
    std::string name_;
};
struct First : Named {
    First() : Named("first") {}
};
struct Second : Named {
    Second() : Named("second") {}
};
struct Third : Named {
    Third() : Named("third") {}
};

struct Counter {
    int made = 0;
};

struct Plain {
    Plain() { ++constructed; }
    static inline int constructed = 0;
};

struct TakesResolver {
    explicit TakesResolver(IObjectResolver& resolver) : counter(resolver.Resolve<Counter>()) {
        ++counter->made;
    }
    std::shared_ptr<Counter> counter;
};

// Constructor first, method injection after it.
struct Injected {
    Injected() { steps.push_back("constructed"); }
    void Inject(IObjectResolver& resolver) {
        steps.push_back("injected");
        counter = resolver.Resolve<Counter>();
    }
    std::vector<std::string> steps;
    std::shared_ptr<Counter> counter;
};

struct Releases {
    Releases(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    ~Releases() { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};
struct ReleasesA : Releases {
    using Releases::Releases;
};
struct ReleasesB : Releases {
    using Releases::Releases;
};
struct ReleasesC : Releases {
    using Releases::Releases;
};

}  // namespace DiTest

using namespace DiTest;

TEST(Container, OneRegistrationIsOneObjectUnderItsClassAndEveryInterface) {
    ContainerBuilder builder;
    builder.Register<Both>().As<IRole, IOther>();
    std::shared_ptr<Container> container = builder.Build();

    std::shared_ptr<Both> both = container->Resolve<Both>();
    std::shared_ptr<IRole> role = container->Resolve<IRole>();
    std::shared_ptr<IOther> other = container->Resolve<IOther>();
    EXPECT_EQ(role.get(), static_cast<IRole*>(both.get()));
    EXPECT_EQ(other.get(), static_cast<IOther*>(both.get()));
    EXPECT_EQ(role->Name(), "both");
    EXPECT_EQ(other->Number(), 7);
    EXPECT_EQ(container->ResolveAll<IOther>().size(), 1u);
}

TEST(Container, InterfacesAreOnlyThoseDeclared) {
    ContainerBuilder builder;
    builder.Register<Both>().As<IRole>();
    std::shared_ptr<Container> container = builder.Build();
    EXPECT_TRUE(container->IsRegistered<Both>());
    EXPECT_TRUE(container->IsRegistered<IRole>());
    EXPECT_FALSE(container->IsRegistered<IOther>());
    EXPECT_EQ(container->ResolveOptional<IOther>(), nullptr);
}

TEST(Container, ResolveAllKeepsRegistrationOrderAndResolveTakesTheLast) {
    auto second = std::make_shared<Second>();
    ContainerBuilder builder;
    builder.Register<First>().As<IRole>();
    builder.RegisterInstance(second).As<IRole>();
    builder.Register<Third>([](IObjectResolver&) { return std::make_shared<Third>(); }).As<IRole>();
    std::shared_ptr<Container> container = builder.Build();

    // Resolving the last first must not change the order of the sequence.
    EXPECT_EQ(container->Resolve<IRole>()->Name(), "third");
    std::vector<std::string> names;
    for (const std::shared_ptr<IRole>& role : container->ResolveAll<IRole>()) {
        names.push_back(role->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(container->Resolve<Second>(), second);
}

TEST(Container, BuildsEachFormOnceOnFirstResolve) {
    Plain::constructed = 0;
    int factoryCalls = 0;
    ContainerBuilder builder;
    builder.Register<Counter>();
    builder.Register<Plain>();
    builder.Register<TakesResolver>();
    builder.Register<Named>([&factoryCalls](IObjectResolver&) {
        ++factoryCalls;
        return std::make_shared<Named>("made");
    });
    std::shared_ptr<Container> container = builder.Build();
    EXPECT_EQ(Plain::constructed, 0);
    EXPECT_EQ(factoryCalls, 0);

    EXPECT_EQ(container->Resolve<Plain>(), container->Resolve<Plain>());
    EXPECT_EQ(Plain::constructed, 1);
    EXPECT_EQ(container->Resolve<Named>()->Name(), "made");
    container->Resolve<Named>();
    EXPECT_EQ(factoryCalls, 1);
    std::shared_ptr<TakesResolver> taking = container->Resolve<TakesResolver>();
    EXPECT_EQ(taking, container->Resolve<TakesResolver>());
    EXPECT_EQ(taking->counter, container->Resolve<Counter>());
    EXPECT_EQ(taking->counter->made, 1);
}

TEST(Container, MethodInjectionRunsAfterConstructionForEveryForm) {
    auto instance = std::make_shared<Injected>();
    ContainerBuilder builder;
    builder.Register<Counter>();
    builder.Register<Injected>();
    builder.Register<Both>([](IObjectResolver&) { return std::make_shared<Both>(); });
    std::shared_ptr<Container> container = builder.Build();
    ContainerBuilder instanceBuilder;
    instanceBuilder.Register<Counter>();
    instanceBuilder.RegisterInstance(instance);
    std::shared_ptr<Container> withInstance = instanceBuilder.Build();

    std::shared_ptr<Injected> built = container->Resolve<Injected>();
    EXPECT_EQ(built->steps, (std::vector<std::string>{"constructed", "injected"}));
    EXPECT_EQ(built->counter, container->Resolve<Counter>());
    // An instance is injected once, when its container is built.
    EXPECT_EQ(instance->steps, (std::vector<std::string>{"constructed", "injected"}));
    EXPECT_EQ(instance->counter, withInstance->Resolve<Counter>());
    withInstance->Resolve<Injected>();
    EXPECT_EQ(instance->steps.size(), 2u);
}

TEST(Container, InjectFillsAnExistingUnregisteredObject) {
    ContainerBuilder builder;
    builder.Register<Counter>();
    std::shared_ptr<Container> container = builder.Build();

    Injected existing;
    container->Inject(existing);
    EXPECT_EQ(existing.steps, (std::vector<std::string>{"constructed", "injected"}));
    EXPECT_EQ(existing.counter, container->Resolve<Counter>());
    EXPECT_FALSE(container->IsRegistered<Injected>());
    Plain withoutInject;
    container->Inject(withoutInject);  // nothing to do, and no error
}

TEST(Container, BuildCallbacksRunInOrderAfterInstancesAreInjected) {
    auto instance = std::make_shared<Injected>();
    std::vector<std::string> order;
    ContainerBuilder builder;
    builder.RegisterBuildCallback([&](IObjectResolver& resolver) {
        order.push_back("first:" + std::to_string(instance->steps.size()));
        resolver.Resolve<Counter>()->made = 5;
    });
    builder.Register<Counter>();
    builder.RegisterInstance(instance);
    builder.RegisterBuildCallback([&](IObjectResolver& resolver) {
        order.push_back("second:" + std::to_string(resolver.Resolve<Counter>()->made));
    });
    std::shared_ptr<Container> container = builder.Build();
    EXPECT_EQ(order, (std::vector<std::string>{"first:2", "second:5"}));
}

TEST(Container, RegistersItselfAsTheResolver) {
    ContainerBuilder builder;
    std::shared_ptr<Container> container = builder.Build();
    std::shared_ptr<IObjectResolver> resolver = container->Resolve<IObjectResolver>();
    EXPECT_EQ(resolver.get(), static_cast<IObjectResolver*>(container.get()));
    EXPECT_EQ(resolver.use_count(), container.use_count());  // shares ownership, not a copy
}

TEST(Container, ReleasesInReverseCreationOrderWhenDestroyed) {
    std::vector<std::string> released;
    ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<ReleasesA>(released, "instance"));
    builder.Register<ReleasesB>(
        [&](IObjectResolver&) { return std::make_shared<ReleasesB>(released, "used"); });
    // Built while building its dependency, so made second and released first.
    builder.Register<ReleasesC>([&](IObjectResolver& resolver) {
        resolver.Resolve<ReleasesB>();
        return std::make_shared<ReleasesC>(released, "user");
    });
    builder.Register<Releases>(
        [&](IObjectResolver&) { return std::make_shared<Releases>(released, "never built"); });
    std::shared_ptr<Container> container = builder.Build();
    container->Resolve<ReleasesC>();
    container.reset();
    EXPECT_EQ(released, (std::vector<std::string>{"user", "used", "instance"}));
}

TEST(Container, ResolvedObjectsOutliveTheContainerWhileHeld) {
    std::vector<std::string> released;
    ContainerBuilder builder;
    builder.Register<ReleasesA>(
        [&](IObjectResolver&) { return std::make_shared<ReleasesA>(released, "held"); });
    std::shared_ptr<Container> container = builder.Build();
    std::shared_ptr<ReleasesA> held = container->Resolve<ReleasesA>();
    container.reset();
    EXPECT_TRUE(released.empty());
    held.reset();
    EXPECT_EQ(released, (std::vector<std::string>{"held"}));
}

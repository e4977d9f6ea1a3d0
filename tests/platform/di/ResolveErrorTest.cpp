#include <gtest/gtest.h>

#include <string>

#include "platform/di/DI.h"

using namespace Platform;

namespace DiErrorTest {

struct IMissing {
    virtual ~IMissing() = default;
};
struct NeedsMissing {
    explicit NeedsMissing(IObjectResolver& resolver) : missing(resolver.Resolve<IMissing>()) {}
    std::shared_ptr<IMissing> missing;
};
struct Outer {
    explicit Outer(IObjectResolver& resolver) : inner(resolver.Resolve<NeedsMissing>()) {}
    std::shared_ptr<NeedsMissing> inner;
};

struct ICycleB {
    virtual ~ICycleB() = default;
};
struct CycleA {
    explicit CycleA(IObjectResolver& resolver) : b(resolver.Resolve<ICycleB>()) {}
    std::shared_ptr<ICycleB> b;
};
struct CycleB : ICycleB {
    explicit CycleB(IObjectResolver& resolver) : a(resolver.Resolve<CycleA>()) {}
    std::shared_ptr<CycleA> a;
};
struct Entry {
    explicit Entry(IObjectResolver& resolver) : a(resolver.Resolve<CycleA>()) {}
    std::shared_ptr<CycleA> a;
};

// A cycle closed through method injection is still a cycle.
struct SelfInjecting {
    void Inject(IObjectResolver& resolver) { self = resolver.Resolve<SelfInjecting>(); }
    std::shared_ptr<SelfInjecting> self;
};

struct Fine {};

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ResolveException& error) {
        return error.what();
    }
    return "no ResolveException";
}

}  // namespace DiErrorTest

using namespace DiErrorTest;

TEST(ResolveError, MissingRegistrationNamesTheTypeAndWhatNeededIt) {
    ContainerBuilder builder;
    builder.Register<NeedsMissing>();
    builder.Register<Outer>();
    builder.Register<Fine>();
    std::shared_ptr<Container> container = builder.Build();

    EXPECT_EQ(MessageOf([&] { container->Resolve<IMissing>(); }),
              "No registration for DiErrorTest::IMissing");
    EXPECT_EQ(
        MessageOf([&] { container->Resolve<Outer>(); }),
        "No registration for DiErrorTest::IMissing, needed to build DiErrorTest::NeedsMissing");
    // Nothing half-built is kept, and the failed chain does not linger in later messages.
    EXPECT_EQ(MessageOf([&] { container->Resolve<IMissing>(); }),
              "No registration for DiErrorTest::IMissing");
    EXPECT_NE(container->Resolve<Fine>(), nullptr);
    EXPECT_THROW(container->Resolve<NeedsMissing>(), ResolveException);
}

TEST(ResolveError, MissingFromAChildNamesTheTypeToo) {
    ContainerBuilder builder;
    std::shared_ptr<Container> root = builder.Build();
    std::shared_ptr<Container> child = root->CreateScope(
        [](ContainerBuilder& childBuilder) { childBuilder.Register<NeedsMissing>(); });
    EXPECT_EQ(
        MessageOf([&] { child->Resolve<NeedsMissing>(); }),
        "No registration for DiErrorTest::IMissing, needed to build DiErrorTest::NeedsMissing");
}

TEST(ResolveError, ConstructionCycleReportsTheChain) {
    ContainerBuilder builder;
    builder.Register<CycleA>();
    builder.Register<CycleB>().As<ICycleB>();
    builder.Register<Entry>();
    builder.Register<SelfInjecting>();
    std::shared_ptr<Container> container = builder.Build();

    EXPECT_EQ(MessageOf([&] { container->Resolve<CycleA>(); }),
              "Circular dependency: DiErrorTest::CycleA -> DiErrorTest::CycleB -> "
              "DiErrorTest::CycleA; resolve one side lazily");
    // Entered from outside the cycle: only the cycle itself is named.
    EXPECT_EQ(MessageOf([&] { container->Resolve<Entry>(); }),
              "Circular dependency: DiErrorTest::CycleA -> DiErrorTest::CycleB -> "
              "DiErrorTest::CycleA; resolve one side lazily");
    EXPECT_EQ(MessageOf([&] { container->Resolve<SelfInjecting>(); }),
              "Circular dependency: DiErrorTest::SelfInjecting -> DiErrorTest::SelfInjecting; "
              "resolve one side lazily");
    EXPECT_FALSE(container->IsDisposed());
}

TEST(ResolveError, MisuseOfTheBuilderIsReported) {
    ContainerBuilder builder;
    EXPECT_EQ(MessageOf([&] { builder.RegisterInstance(std::shared_ptr<Fine>()); }),
              "RegisterInstance of DiErrorTest::Fine with no object");
    builder.Register<Fine>([](IObjectResolver&) { return std::shared_ptr<Fine>(); });
    std::shared_ptr<Container> container = builder.Build();
    EXPECT_EQ(MessageOf([&] { container->Resolve<Fine>(); }),
              "The factory of DiErrorTest::Fine returned no object");
    EXPECT_THROW(builder.Build(), ResolveException);
}

TEST(ResolveError, AFailedBuildReleasesWhatItMade) {
    auto fine = std::make_shared<Fine>();
    std::weak_ptr<Fine> watch = fine;
    {
        ContainerBuilder builder;
        builder.RegisterInstance(std::move(fine));
        builder.RegisterBuildCallback(
            [](IObjectResolver& resolver) { resolver.Resolve<IMissing>(); });
        EXPECT_THROW(builder.Build(), ResolveException);
    }
    EXPECT_TRUE(watch.expired());
}

#include <gtest/gtest.h>

#include <string>

#include "platform/di/DI.h"
#include "platform/di/Lazy.h"

using namespace Platform;

namespace DiLazyTest {

struct IPing {
    virtual ~IPing() = default;
    virtual std::string Ping(int depth) = 0;
};
struct IPong {
    virtual ~IPong() = default;
    virtual std::string Pong(int depth) = 0;
};

// Each needs the other; both hold the other lazily.
class PingService : public IPing {
public:
    explicit PingService(IObjectResolver& resolver) : pong_(resolver.ResolveLazy<IPong>()) {
        ++built;
    }
    std::string Ping(int depth) override { return depth == 0 ? "ping" : pong_->Pong(depth - 1); }
    static inline int built = 0;

private:
    Lazy<IPong> pong_;
};

class PongService : public IPong {
public:
    void Inject(IObjectResolver& resolver) { ping_ = resolver.ResolveLazy<IPing>(); }
    std::string Pong(int depth) override { return depth == 0 ? "pong" : ping_->Ping(depth - 1); }
    std::shared_ptr<IPing> PingObject() const { return ping_.Get(); }

private:
    Lazy<IPing> ping_;
};

// One side direct, the other lazy.
struct Direct;
struct LazySide {
    explicit LazySide(IObjectResolver& resolver) : direct(resolver.ResolveLazy<Direct>()) {}
    Lazy<Direct> direct;
};
struct Direct {
    explicit Direct(IObjectResolver& resolver) : lazySide(resolver.Resolve<LazySide>()) {}
    std::shared_ptr<LazySide> lazySide;
};

struct Unregistered {};

}  // namespace DiLazyTest

using namespace DiLazyTest;

TEST(Lazy, TwoServicesThatNeedEachOtherAreBuiltOnceAndShareObjects) {
    PingService::built = 0;
    std::weak_ptr<IPing> watch;
    {
        ContainerBuilder builder;
        builder.Register<PingService>().As<IPing>();
        builder.Register<PongService>().As<IPong>();
        std::shared_ptr<Container> container = builder.Build();

        std::shared_ptr<IPing> ping = container->Resolve<IPing>();
        EXPECT_EQ(ping->Ping(3), "pong");
        EXPECT_EQ(ping->Ping(4), "ping");
        EXPECT_EQ(PingService::built, 1);
        EXPECT_EQ(container->Resolve<PongService>()->PingObject(), ping);
        watch = ping;
    }
    // Lazies hold nothing: the pair goes with the container (the leak checker sees the rest).
    EXPECT_TRUE(watch.expired());
}

TEST(Lazy, OneSideLazyBreaksAConstructionCycle) {
    ContainerBuilder builder;
    builder.Register<LazySide>();
    builder.Register<Direct>();
    std::shared_ptr<Container> container = builder.Build();

    std::shared_ptr<LazySide> lazySide = container->Resolve<LazySide>();
    EXPECT_FALSE(lazySide->direct.IsResolved());
    std::shared_ptr<Direct> direct = lazySide->direct.Get();
    EXPECT_TRUE(lazySide->direct.IsResolved());
    EXPECT_EQ(direct->lazySide, lazySide);
    EXPECT_EQ(direct, container->Resolve<Direct>());
}

TEST(Lazy, ReportsAMissingRegistrationOrAGoneContainerOnUse) {
    Lazy<Unregistered> missing;
    Lazy<Unregistered> outlived;
    {
        ContainerBuilder builder;
        builder.Register<Unregistered>();
        std::shared_ptr<Container> empty = ContainerBuilder().Build();
        std::shared_ptr<Container> container = builder.Build();
        missing = empty->ResolveLazy<Unregistered>();
        EXPECT_THROW(missing.Get(), ResolveException);
        outlived = container->ResolveLazy<Unregistered>();
    }
    EXPECT_THROW(outlived.Get(), ResolveException);
    EXPECT_THROW(Lazy<Unregistered>().Get(), ResolveException);
}

// The ads module's registration: one manager under all its roles, the saved state among the
// savables, and the analytics under its contract.

#include <gtest/gtest.h>

#include <memory>

#include "core/save/ISavable.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsModuleConfig.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using namespace ZazeZode::Modules::Ads;

// Loads the module's settings from JSON, registers it next to a fake chronometer and compares the
// addresses the container gives back for the manager's contracts and for the analytics.
TEST(AdsModuleConfigTest, OneManagerServesEveryRoleAndTheStateIsSaved) {
    auto module = std::make_shared<AdsModuleConfig>();
    module->LoadFromJSON(R"({"ReloadAdsOnResume": false, "AfterResumeAdsReloadTimer": 60})");
    EXPECT_FALSE(module->ReloadAdsOnResume);
    EXPECT_EQ(module->AfterResumeAdsReloadTimer, 60.0f);
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<TestSupport::FakeChronometer>())
        .As<Core::IChronometerManager>();
    module->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();

    const auto manager = container->Resolve<AdsManager>();
    // Equal addresses prove one shared instance rather than one per role. The cast is needed
    // because an interface part of an object may lie at another address than the object itself, so
    // both sides are compared as the same interface.
    EXPECT_EQ(container->Resolve<Core::IAdsManager>().get(),
              static_cast<Core::IAdsManager*>(manager.get()));
    EXPECT_EQ(container->Resolve<Core::IManager>().get(),
              static_cast<Core::IManager*>(manager.get()));
    EXPECT_EQ(container->Resolve<Core::IPaused>().get(),
              static_cast<Core::IPaused*>(manager.get()));
    const auto savables = container->ResolveAll<Core::ISavable>();
    // An assertion that stops the test, since the next line indexes the first element and would
    // read past the end of an empty list.
    ASSERT_EQ(savables.size(), 1U);
    EXPECT_EQ(savables[0]->SaveKey(), "AdsState");
    EXPECT_EQ(container->Resolve<Core::IAdsAnalytics>().get(),
              static_cast<Core::IAdsAnalytics*>(container->Resolve<AdsAnalytics>().get()));
    container->Dispose();
}

}  // namespace

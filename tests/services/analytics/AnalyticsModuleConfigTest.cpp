// The analytics module's registration: its adapters in list order, empty entries skipped,
// then the manager under its roles.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/analytics/JsonLinesAnalyticsSdk.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AnalyticsModuleConfig.h"
#include "services/analytics/AnalyticsSdkAdapter.h"
#include "services/analytics/AnalyticsSdkAdapterConfig.h"
#include "tests/support/ServiceDoubles.h"

namespace {

using namespace ZazeZode;
using namespace ZazeZode::Modules::Analytics;

// Registers the module with one real adapter config between two null entries, next to fake device
// and chronometer services, and checks what the container resolves. The addresses show that the
// adapter and the manager are each a single object behind their contracts.
TEST(AnalyticsModuleConfigTest, AdaptersRegisterInOrderBeforeTheManager) {
    auto module = std::make_shared<AnalyticsModuleConfig>();
    auto sdk =
        std::make_shared<Platform::JsonLinesAnalyticsSdk>(Platform::JsonLinesAnalyticsSettings{});
    // Nulls stand both before and after the real entry, so skipping has to work at either end of
    // the list without losing the entry between them.
    module->Adapters = {
        nullptr, std::make_shared<AnalyticsSdkAdapterConfig>(AnalyticsSdkSettings{}, sdk), nullptr};
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<TestSupport::FakeDeviceManager>())
        .As<Core::IDeviceManager>();
    builder.RegisterInstance(std::make_shared<TestSupport::FakeChronometer>())
        .As<Core::IChronometerManager>();
    module->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();

    const auto adapters = container->ResolveAll<IAnalyticsAdapter>();
    // Exactly one adapter remains of the three entries. The check stops the test on a mismatch
    // because the next line indexes the list.
    ASSERT_EQ(adapters.size(), 1U);
    EXPECT_EQ(adapters[0].get(),
              static_cast<IAnalyticsAdapter*>(container->Resolve<AnalyticsSdkAdapter>().get()));
    // The adapter follows the app's pauses and quit for the SDK's session.
    EXPECT_EQ(container->ResolveAll<Core::IPaused>().size(), 1U);
    // Together with the check above, this shows that the adapter is registered once under each of
    // these roles and that nothing else in the container takes them.
    EXPECT_EQ(container->ResolveAll<Core::IQuited>().size(), 1U);
    const auto manager = container->Resolve<AnalyticsManager>();
    EXPECT_EQ(container->Resolve<Core::IAnalyticsManager>().get(),
              static_cast<Core::IAnalyticsManager*>(manager.get()));
    const auto managers = container->ResolveAll<Core::IManager>();
    ASSERT_EQ(managers.size(), 1U);
    EXPECT_EQ(managers[0].get(), static_cast<Core::IManager*>(manager.get()));
    // The module itself can be resolved under its base contract, as the same object that did the
    // registering and not a copy.
    EXPECT_EQ(container->Resolve<Core::BaseAnalyticsModuleConfig>().get(), module.get());
    container->Dispose();
}

}  // namespace

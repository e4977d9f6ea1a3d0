#include <gtest/gtest.h>

#include <memory>

#include "core/configs/IJsonConfig.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/device/IDeviceManager.h"
#include "platform/di/Container.h"
#include "platform/log/LogCapture.h"
#include "services/device/DesktopDeviceAdapter.h"
#include "services/device/DeviceManager.h"
#include "services/device/DeviceModuleConfig.h"
#include "tests/services/device/DeviceTestDoubles.h"
#include "tests/support/Support.h"

namespace {

using namespace ZazeZode;
using Modules::Device::DeviceModuleConfig;

TEST(DeviceModuleConfigTest, RegistersItselfTheDesktopAdapterAndTheManager) {
    Platform::LogCapture log;
    TestSupport::TempDir dir;
    auto config = std::make_shared<DeviceModuleConfig>(
        Modules::Device::DesktopDeviceSettings{dir.Path(), "bunker://open?code=X"});
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<DeviceTest::FakeDeviceInfo>())
        .As<Platform::IDeviceInfo>();
    config->Register(builder, nullptr);
    std::shared_ptr<Platform::Container> container = builder.Build();

    EXPECT_EQ(container->Resolve<Core::BaseDeviceModuleConfig>(), config);
    EXPECT_EQ(container->ResolveAll<Core::IJsonConfig>().size(), 1u);
    EXPECT_EQ(config->Key(), "DeviceModuleConfig");

    auto adapter = container->Resolve<Modules::Device::INativeDeviceAdapter>();
    EXPECT_NE(std::dynamic_pointer_cast<Modules::Device::DesktopDeviceAdapter>(adapter), nullptr);

    auto device = container->Resolve<Core::IDeviceManager>();
    std::vector<std::shared_ptr<Core::IManager>> managers = container->ResolveAll<Core::IManager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0].get(), static_cast<Core::IManager*>(device.get()));
    EXPECT_EQ(container->Resolve<Modules::Device::DeviceManager>(), device);

    Platform::Task<Common::Utils::AsyncResult<>> init = device->Init();
    ASSERT_TRUE(init.IsCompleted() && init.Result().Success());
    EXPECT_EQ(device->DeviceId(), adapter->DeviceId());
    EXPECT_EQ(device->CurrentLocale(), "us");
    EXPECT_EQ(device->PendingQuery(), "code=X");
    EXPECT_EQ(device->AppId(), "com.example.bunker");
}

}  // namespace

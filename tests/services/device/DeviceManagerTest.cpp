#include <gtest/gtest.h>

#include <memory>

#include "platform/async/Task.h"
#include "services/device/DeviceManager.h"
#include "tests/services/device/DeviceTestDoubles.h"

namespace {

using ZazeZode::Modules::Device::DeviceManager;

class DeviceManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<DeviceTest::FakeNativeAdapter> adapter_ =
        std::make_shared<DeviceTest::FakeNativeAdapter>();
    std::shared_ptr<DeviceTest::FakeDeviceInfo> device_ =
        std::make_shared<DeviceTest::FakeDeviceInfo>();
};

TEST_F(DeviceManagerTest, AppAndDeviceFactsAreFixedAtCreationAndNativeOnesCopiedByInit) {
    DeviceManager manager(adapter_, device_);
    EXPECT_EQ(manager.AppVersion(), "1.2.3");
    EXPECT_EQ(manager.AppId(), "com.example.bunker");
    EXPECT_EQ(manager.AppName(), "bunker");
    EXPECT_EQ(manager.DeviceModel(), "Desk 9000");
    EXPECT_EQ(manager.DeviceOS(), "android");
    // Empty until Init.
    EXPECT_EQ(manager.DeviceId(), "");
    EXPECT_EQ(manager.DeviceOSVersion(), "");
    EXPECT_EQ(manager.CurrentLocale(), "");
    EXPECT_FALSE(manager.AdvertisingTrackingEnabled());
    EXPECT_EQ(manager.AdvertisingIdentifier(), "");
    EXPECT_EQ(manager.FacebookExtInfo(), "");
    EXPECT_EQ(manager.BundleReceipt(), "");

    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = manager.Init();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_TRUE(init.Result().Success());
    EXPECT_EQ(manager.DeviceId(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(manager.DeviceOSVersion(), "13");
    EXPECT_EQ(manager.CurrentLocale(), "de");
    EXPECT_TRUE(manager.AdvertisingTrackingEnabled());
    EXPECT_EQ(manager.AdvertisingIdentifier(), "ad-id");
    EXPECT_EQ(manager.FacebookExtInfo(), "[\"a2\"]");
    EXPECT_EQ(manager.BundleReceipt(), "receipt");
}

TEST_F(DeviceManagerTest, PendingQueryAndSystemTimeAreAskedAtEveryRead) {
    DeviceManager manager(adapter_, device_);
    EXPECT_EQ(manager.PendingQuery(), std::nullopt);
    adapter_->query = "code=ABC";
    EXPECT_EQ(manager.PendingQuery(), "code=ABC");
    EXPECT_EQ(manager.SystemTime().Value(), 100);
    adapter_->clock = 107;
    EXPECT_EQ(manager.SystemTime().Value(), 107);
    EXPECT_EQ(adapter_->queryReads, 2);
    EXPECT_EQ(adapter_->clockReads, 2);
}

TEST_F(DeviceManagerTest, EachLaunchHasItsOwnSessionIdWithoutDashes) {
    DeviceManager first(adapter_, device_);
    DeviceManager second(adapter_, device_);
    EXPECT_NE(first.SessionId(), second.SessionId());
    EXPECT_EQ(first.SessionId().size(), 32u);
    EXPECT_EQ(first.SessionId().find('-'), std::string::npos);
    EXPECT_EQ(first.SessionId(), first.SessionId());
}

}  // namespace

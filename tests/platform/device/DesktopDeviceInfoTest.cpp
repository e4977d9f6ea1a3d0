#include <gtest/gtest.h>

#include "platform/device/DesktopDeviceInfo.h"

using namespace Platform;

namespace {

TEST(DesktopDeviceInfo, ReportsTheBuildAndTheMachine) {
    const DesktopDeviceInfo device;
    const DeviceFacts& facts = device.Facts();
    EXPECT_FALSE(facts.AppVersion.empty());
    EXPECT_GT(facts.BundleVersionCode, 0);
    EXPECT_EQ(facts.AppName, "bunker");
    EXPECT_FALSE(facts.AppId.empty());
    EXPECT_FALSE(facts.OperatingSystem.empty());
    EXPECT_FALSE(facts.DeviceModel.empty());
    EXPECT_FALSE(device.VisibleDisplayFrame().has_value()) << "no on-screen keyboard";
}

}  // namespace

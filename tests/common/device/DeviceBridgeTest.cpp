#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/device/EmailUtils.h"
#include "common/device/GuidUtils.h"
#include "common/device/NativeUtils.h"
#include "common/device/SoftwareKeyboardAreaUtil.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/log/LogCapture.h"

using namespace ZazeZode::Common;

namespace {

class FakeDevice final : public Platform::IDeviceInfo {
public:
    const Platform::DeviceFacts& Facts() const override { return facts; }
    std::optional<Platform::DisplayFrame> VisibleDisplayFrame() const override { return frame; }

    Platform::DeviceFacts facts{"1.4.2", 10402,  "com.example.game", "Game", "Linux 6",
                                "Board", "en-US"};
    std::optional<Platform::DisplayFrame> frame;
};

class RecordingOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

class DeviceBridgeTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeDevice> device_ = std::make_shared<FakeDevice>();
    std::shared_ptr<RecordingOpener> opener_ = std::make_shared<RecordingOpener>();
    int quits_ = 0;
    std::shared_ptr<NativeUtils> native_ =
        std::make_shared<NativeUtils>(NativeUtilsSettings{"https://store.example/details"}, device_,
                                      opener_, [this] { ++quits_; });
};

TEST_F(DeviceBridgeTest, QuitGoesThroughTheApplicationsQuitPath) {
    native_->QuitApplication();
    EXPECT_EQ(quits_, 1);
}

TEST_F(DeviceBridgeTest, BundleVersionIsTheVersionCodeAsText) {
    EXPECT_EQ(native_->GetBundleVersion(), "10402");
}

TEST_F(DeviceBridgeTest, StorePagesOpenOnTheStoresWebPage) {
    native_->OpenApplicationStore("com.other.game");
    native_->OpenApplicationWithAppId("com.third.game");
    native_->OpenRate();
    // An id from a server cannot add parameters or a fragment to the address.
    native_->OpenApplicationStore("x&y=1#z");
    EXPECT_EQ(opener_->opened,
              (std::vector<std::string>{"https://store.example/details?id=com.other.game",
                                        "https://store.example/details?id=com.third.game",
                                        "https://store.example/details?id=com.example.game",
                                        "https://store.example/details?id=x%26y%3D1%23z"}));
}

TEST(EmailUtilsSafeUrl, EscapesLikeAFormButWritesSpacesAsPercentTwenty) {
    EXPECT_EQ(EmailUtils::SafeUrl("a b+c"), "a%20b%2Bc");
    EXPECT_EQ(EmailUtils::SafeUrl("Az09-_.~"), "Az09-_.~");
    EXPECT_EQ(EmailUtils::SafeUrl("x&y=z?#/"), "x%26y%3Dz%3F%23%2F");
    EXPECT_EQ(EmailUtils::SafeUrl("ä\n"), "%C3%A4%0A");
    EXPECT_EQ(EmailUtils::SafeUrl(""), "");
}

TEST_F(DeviceBridgeTest, SupportMessageDescribesTheBuildAndDevice) {
    EmailUtils email(native_);
    EXPECT_EQ(email.GenerateSupportEmailMessage("p-42"),
              "PlayerID: p-42\nGameVersion: 1.4.2\nOS: Linux 6\nDevice: Board\n"
              "Config version: 10402\n\n\n");
}

TEST_F(DeviceBridgeTest, SupportMailOpensAMailtoUrlAndLogsIt) {
    Platform::LogCapture log;
    EmailUtils email(native_);
    email.SendMailByUrl("p 1", "help@example.com", "Bug report");
    const std::string expected =
        "mailto:help@example.com?subject=Bug%20report&body=PlayerID%3A%20p%201%0AGameVersion%3A%"
        "201.4.2%0AOS%3A%20Linux%206%0ADevice%3A%20Board%0AConfig%20version%3A%2010402%0A%0A%0A";
    EXPECT_EQ(opener_->opened, std::vector<std::string>{expected});
    EXPECT_TRUE(log.Contains("[EmailUtils] " + expected));
}

TEST(GuidUtils, GivesDistinctVersionFourGuidsInLowerCaseHex) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string guid = GuidUtils::Generate();
        ASSERT_EQ(guid.size(), 32u);
        EXPECT_EQ(guid.find_first_not_of("0123456789abcdef"), std::string::npos) << guid;
        EXPECT_EQ(guid[12], '4') << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

TEST_F(DeviceBridgeTest, KeyboardHeightIsWhatTheVisibleFrameLeavesOfTheScreen) {
    SoftwareKeyboardAreaUtil keyboard(device_);
    EXPECT_EQ(keyboard.GetHeight(), 0) << "no view";
    EXPECT_EQ(keyboard.GetHeight(true), 0);

    struct Case {
        Platform::DisplayFrame frame;
        int height;
        int withInput;
    };
    const Case cases[] = {
        {{1920, 1920, std::nullopt}, 0, 0},    // no keyboard shown
        {{1920, 1860, std::nullopt}, 60, 60},  // a status bar outside the frame
        {{1920, 1200, std::nullopt}, 720, 720}, {{1920, 1200, 100}, 720, 820},
        {{1920, 2000, std::nullopt}, 0, 0},  // a frame taller than the screen
    };
    for (const Case& c : cases) {
        device_->frame = c.frame;
        EXPECT_EQ(keyboard.GetHeight(), c.height) << c.frame.VisibleHeight;
        EXPECT_EQ(keyboard.GetHeight(true), c.withInput) << c.frame.VisibleHeight;
    }
}

TEST(SoftwareKeyboardAreaUtilDesktop, DesktopHasNoKeyboardHeight) {
    SoftwareKeyboardAreaUtil keyboard(std::make_shared<Platform::DesktopDeviceInfo>());
    EXPECT_EQ(keyboard.GetHeight(), 0);
    EXPECT_EQ(keyboard.GetHeight(true), 0);
}

}  // namespace

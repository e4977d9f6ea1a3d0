#include <gtest/gtest.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/LogCapture.h"
#include "services/device/DesktopDeviceAdapter.h"
#include "tests/services/device/DeviceTestDoubles.h"
#include "tests/support/Support.h"

namespace {

namespace fs = std::filesystem;
using ZazeZode::Modules::Device::DesktopDeviceAdapter;
using ZazeZode::Modules::Device::DesktopDeviceSettings;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class DesktopDeviceAdapterTest : public ::testing::Test {
protected:
    DesktopDeviceAdapter Make(std::string openingUrl = {}) {
        return DesktopDeviceAdapter(DesktopDeviceSettings{dir_.Path(), std::move(openingUrl)},
                                    std::make_shared<DeviceTest::FakeDeviceInfo>());
    }
    fs::path IdFile() const { return dir_.Path() / DesktopDeviceAdapter::DeviceIdFile; }

    Platform::LogCapture log_;
    TestSupport::TempDir dir_;
};

TEST_F(DesktopDeviceAdapterTest, TheDeviceIdIsMadeOnceAndKeptInTheDataFolder) {
    const std::string id = Make().DeviceId();
    EXPECT_TRUE(DesktopDeviceAdapter::IsDeviceId(id)) << id;
    EXPECT_EQ(ReadText(IdFile()), id + "\n");
    EXPECT_EQ(Make().DeviceId(), id);
    EXPECT_FALSE(fs::exists(IdFile().string() + ".tmp"));
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

TEST_F(DesktopDeviceAdapterTest, ADamagedIdFileIsReportedAndReplaced) {
    for (const std::string damaged : {"", "not an id\n", "0123456789ABCDEF0123456789ABCDEF"}) {
        WriteText(IdFile(), damaged);
        log_.Clear();
        const std::string id = Make().DeviceId();
        EXPECT_TRUE(DesktopDeviceAdapter::IsDeviceId(id)) << damaged;
        EXPECT_EQ(ReadText(IdFile()), id + "\n") << damaged;
        EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "holds no device id")) << damaged;
    }
}

TEST_F(DesktopDeviceAdapterTest, AnIdPathThatCannotBeReadIsLeftAloneAndTheRunGetsANewId) {
    fs::create_directory(IdFile());
    fs::path inside = IdFile() / "keep";
    WriteText(inside, "x");
    const std::string first = Make().DeviceId();
    const std::string second = Make().DeviceId();
    EXPECT_TRUE(DesktopDeviceAdapter::IsDeviceId(first));
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadText(inside), "x");
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "Cannot read"));
}

TEST_F(DesktopDeviceAdapterTest, WithoutADataFolderEveryRunHasANewId) {
    const auto device = std::make_shared<DeviceTest::FakeDeviceInfo>();
    const DesktopDeviceAdapter first(DesktopDeviceSettings{}, device);
    const DesktopDeviceAdapter second(DesktopDeviceSettings{}, device);
    EXPECT_TRUE(DesktopDeviceAdapter::IsDeviceId(first.DeviceId()));
    EXPECT_NE(first.DeviceId(), second.DeviceId());
}

TEST_F(DesktopDeviceAdapterTest, FactsComeFromThePlatformsDeviceFacts) {
    const DesktopDeviceAdapter adapter = Make();
    EXPECT_EQ(adapter.DeviceOSVersion(), "6.1.0-18-amd64");
    EXPECT_EQ(adapter.CurrentLocale(), "us");
    EXPECT_FALSE(adapter.AdvertisingTrackingEnabled());
    EXPECT_EQ(adapter.AdvertisingIdentifier(), "");
    EXPECT_EQ(adapter.BundleReceipt(), "");
}

TEST_F(DesktopDeviceAdapterTest, ThePendingQueryIsTheTextAfterTheLinksFirstQuestionMark) {
    EXPECT_EQ(Make("bunker://open?code=A?B&x=1").PendingQuery(), "code=A?B&x=1");
    EXPECT_EQ(Make("bunker://open?").PendingQuery(), std::nullopt);
    EXPECT_EQ(Make("bunker://open").PendingQuery(), std::nullopt);
    EXPECT_EQ(Make().PendingQuery(), std::nullopt);
}

TEST_F(DesktopDeviceAdapterTest, SystemTimeCountsWholeSecondsSinceBoot) {
    timespec before{};
    timespec after{};
    ::clock_gettime(CLOCK_BOOTTIME, &before);
    const std::int64_t seconds = Make().SystemTime().Value();
    ::clock_gettime(CLOCK_BOOTTIME, &after);
    EXPECT_GE(seconds, before.tv_sec);
    EXPECT_LE(seconds, after.tv_sec);
}

TEST_F(DesktopDeviceAdapterTest, TheExtendedInfoIsASixteenElementArrayOfDesktopFacts) {
    const nlohmann::json info = nlohmann::json::parse(Make().FacebookExtInfo());
    ASSERT_TRUE(info.is_array());
    ASSERT_EQ(info.size(), 16u);
    EXPECT_EQ(info[0], "a2");
    EXPECT_EQ(info[1], "com.example.bunker");
    EXPECT_EQ(info[2], 10203);
    EXPECT_EQ(info[3], "1.2.3");
    EXPECT_EQ(info[4], "6.1.0-18-amd64");
    EXPECT_EQ(info[5], "Desk 9000");
    EXPECT_EQ(info[6], "en_US");
    EXPECT_TRUE(info[7].is_string() && !info[7].get<std::string>().empty());
    EXPECT_EQ(info[8], "NoCarrier");
    EXPECT_EQ(info[9], 0);
    EXPECT_EQ(info[10], 0);
    EXPECT_EQ(info[11], "0");
    EXPECT_GE(info[12].get<int>(), 1);
    EXPECT_TRUE(info[13].is_number_integer() && info[14].is_number_integer());
    EXPECT_GE(info[13].get<std::int64_t>(), info[14].get<std::int64_t>());
    EXPECT_TRUE(info[15].is_string() && !info[15].get<std::string>().empty());
}

TEST(DesktopDeviceAdapterRulesTest, LocalesGiveTheirCountryAndLanguage) {
    struct Case {
        const char* locale;
        const char* country;
        const char* languageAndCountry;
    };
    for (const Case& c : {Case{"en-US", "us", "en_US"}, Case{"ru_RU.UTF-8", "ru", "ru_RU"},
                          Case{"de_AT@euro", "at", "de_AT"}, Case{"pt-br", "br", "pt_BR"},
                          Case{"fr", "", "fr_"}, Case{"", "", "_"}}) {
        EXPECT_EQ(DesktopDeviceAdapter::CountryOf(c.locale), c.country) << c.locale;
        EXPECT_EQ(DesktopDeviceAdapter::LanguageAndCountryOf(c.locale), c.languageAndCountry)
            << c.locale;
    }
    EXPECT_EQ(DesktopDeviceAdapter::VersionOf("Linux 6.1.0"), "6.1.0");
    EXPECT_EQ(DesktopDeviceAdapter::VersionOf("Plan9"), "Plan9");
}

TEST(DesktopDeviceAdapterRulesTest, StorageRoundsToWholeGibibytesWithHalvesToEven) {
    constexpr std::uint64_t GiB = std::uint64_t{1} << 30;
    struct Case {
        std::uint64_t bytes;
        std::int64_t gigabytes;
    };
    for (const Case& c :
         {Case{0, 0}, Case{GiB / 2, 0}, Case{GiB / 2 + 1, 1}, Case{GiB, 1}, Case{GiB + GiB / 2, 2},
          Case{2 * GiB + GiB / 2, 2}, Case{3 * GiB + GiB / 2, 4}, Case{1000 * GiB - 1, 1000}}) {
        EXPECT_EQ(DesktopDeviceAdapter::ConvertBytesToGB(c.bytes), c.gigabytes) << c.bytes;
    }
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/FilePreferences.h"
#include "tests/support/Support.h"
#include "ui/settings/CountriesViewConfig.h"
#include "ui/settings/FrameRateRule.h"
#include "ui/settings/SettingsManager.h"
#include "ui/settings/SettingsModuleConfig.h"

namespace {

using namespace ZazeZode::Modules::Settings;
using ::testing::ElementsAre;

// A display with given modes that records what the game asks of it.
class FakeDisplayApplication final : public Platform::IApplication {
public:
    Platform::DisplayMode current{1080, 1920, {60, 1}};
    std::vector<Platform::DisplayMode> modes;
    int vsync = 1;
    int target = -1;

    void SetVSyncCount(int count) override { vsync = count; }
    int VSyncCount() const override { return vsync; }
    void SetTargetFrameRate(int framesPerSecond) override { target = framesPerSecond; }
    int TargetFrameRate() const override { return target; }
    Platform::DisplayMode CurrentDisplayMode() const override { return current; }
    std::vector<Platform::DisplayMode> DisplayModes() const override { return modes; }

    void RequestQuit() override {}
    bool QuitRequested() const override { return false; }
    void SetTimeScale(double) override {}
    double TimeScale() const override { return 1.0; }
    void SetSleepTimeout(Platform::SleepTimeout) override {}
    Platform::SleepTimeout CurrentSleepTimeout() const override {
        return Platform::SleepTimeout::SystemSetting;
    }
    void SetMultiTouchEnabled(bool) override {}
    bool MultiTouchEnabled() const override { return false; }
    void ReportFirstFrameDrawn() override {}
    bool FirstFrameDrawnReported() const override { return false; }
    bool IsPaused() const override { return false; }
    bool IsFocused() const override { return true; }
    bool IsHeadless() const override { return true; }
    std::uint64_t FrameCount() const override { return 0; }
    Platform::MainLoop& Loop() override { return loop_; }

private:
    Platform::MainLoop loop_{1};
};

class SettingsTest : public ::testing::Test {
protected:
    std::shared_ptr<Platform::FilePreferences> OpenPrefs() {
        return std::make_shared<Platform::FilePreferences>(
            Platform::FilePreferences::InDataFolder(dir_.Path()));
    }

    std::shared_ptr<SettingsManager> Start(std::shared_ptr<Platform::IPreferences> prefs) {
        state_ = std::make_shared<SettingsState>(std::move(prefs));
        auto manager = std::make_shared<SettingsManager>(state_, app_);
        auto init = manager->Init();
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return manager;
    }

    TestSupport::TempDir dir_;
    std::shared_ptr<FakeDisplayApplication> app_ = std::make_shared<FakeDisplayApplication>();
    std::shared_ptr<SettingsState> state_;
};

TEST_F(SettingsTest, AFreshInstallStartsWithTheDefaultSwitches) {
    auto manager = Start(OpenPrefs());
    EXPECT_TRUE(manager->Music().Value());
    EXPECT_TRUE(manager->Sound().Value());
    EXPECT_TRUE(manager->Vibration().Value());
    EXPECT_TRUE(manager->EnhancedFPS().Value());
    EXPECT_FALSE(manager->EnhancedQuality().Value());
    EXPECT_EQ(app_->vsync, 0);
    EXPECT_EQ(app_->target, 61);
}

TEST_F(SettingsTest, SettingsSurviveARestart) {
    {
        auto manager = Start(OpenPrefs());
        manager->Music().SetValue(false);
        manager->EnhancedQuality().SetValue(true);
        manager->EnhancedFPS().SetValue(false);
    }
    auto manager = Start(OpenPrefs());
    EXPECT_FALSE(manager->Music().Value());
    EXPECT_TRUE(manager->Sound().Value());
    EXPECT_TRUE(manager->EnhancedQuality().Value());
    EXPECT_FALSE(manager->EnhancedFPS().Value());
    EXPECT_EQ(app_->target, 31);
    EXPECT_EQ(OpenPrefs()->GetString(SettingsState::PreferenceKey),
              R"({"Music":false,"Sound":true,"Vibration":true,"EnhancedFPS":false,)"
              R"("EnhancedQuality":true})");
}

TEST_F(SettingsTest, TheSameValueCallsNoHandler) {
    auto prefs = OpenPrefs();
    auto manager = Start(prefs);
    Platform::LogCapture log;
    manager->EnhancedFPS().SetValue(true);
    manager->Music().SetValue(true);
    EXPECT_FALSE(log.Contains("[SettingsManager] Frame rate"));
    EXPECT_FALSE(prefs->HasPendingChanges());
    EXPECT_FALSE(state_->IsChanged());
    manager->EnhancedFPS().SetValue(false);
    EXPECT_TRUE(log.Contains("[SettingsManager] Frame rate 30 (display 60 Hz, enhanced off)"));
}

TEST_F(SettingsTest, UnreadableStoredSettingsGiveTheDefaults) {
    auto prefs = OpenPrefs();
    prefs->SetString(SettingsState::PreferenceKey, R"({"Music": "loud"})");
    Platform::LogCapture log;
    auto manager = Start(prefs);
    EXPECT_TRUE(manager->Music().Value());
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error, "[SettingsState] Stored settings unreadable"));
}

TEST_F(SettingsTest, TheFrameRateFollowsTheDisplay) {
    struct Case {
        Platform::RefreshRate current;
        std::vector<std::uint32_t> offered;
        int on;
        int off;
    };
    const Case cases[] = {
        {{60, 1}, {}, 61, 31},         {{120, 1}, {}, 121, 61},
        {{144, 1}, {}, 145, 73},       {{165, 1}, {}, 166, 83},
        {{100, 1}, {}, 91, 46},        {{60000, 1001}, {}, 61, 31},  // 59.94 Hz
        {{20, 1}, {}, 61, 31},                                       // below every standard rate
        {{0, 1}, {}, 61, 31},                                        // no rate: 60
        {{60, 1}, {90, 120}, 121, 61},                               // the best offered mode counts
    };
    for (const Case& c : cases) {
        app_->current.refreshRate = c.current;
        app_->modes.clear();
        for (std::uint32_t rate : c.offered) app_->modes.push_back({1080, 1920, {rate, 1}});
        auto manager = Start(nullptr);
        EXPECT_EQ(app_->target, c.on) << c.current.numerator << "/" << c.current.denominator;
        manager->EnhancedFPS().SetValue(false);
        EXPECT_EQ(app_->target, c.off) << c.current.numerator << "/" << c.current.denominator;
    }
    EXPECT_EQ(FrameRateRule::RoundedRate({125, 2}), 62);  // 62.5: the tie goes to even
    EXPECT_EQ(FrameRateRule::RoundedRate({127, 2}), 64);
}

TEST_F(SettingsTest, RegisterComposesTheModule) {
    auto config = std::make_shared<SettingsModuleConfig>();
    config->countriesViewConfig = std::make_shared<CountriesViewConfig>("countries");
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(OpenPrefs()).As<Platform::IPreferences>();
    config->Register(builder, nullptr);
    auto container = builder.Build();
    EXPECT_EQ(container->Resolve<ZazeZode::Core::BaseSettingsModuleConfig>(), config);
    EXPECT_FALSE(container->IsRegistered<IPlayerIconsViewConfig>());
    EXPECT_TRUE(container->IsRegistered<ICountriesViewConfig>());
    auto manager = container->Resolve<ZazeZode::Core::ISettingsManager>();
    auto managers = container->ResolveAll<ZazeZode::Core::IManager>();
    ASSERT_EQ(managers.size(), 1u);
    auto init = managers[0]->Init();
    EXPECT_TRUE(manager->Music().Value());
    EXPECT_EQ(container->Resolve<CoreDefaultsConfig>()->Key(), "core_defaults");
}

TEST(CoreDefaultsConfigTest, EmptyFieldsTakeTheBuildDefaults) {
    CoreBuildDefaults defaults{"vk://page", "mail@example.org", "discord://invite", "Bunker"};
    CoreDefaultsConfig config(defaults);
    config.LoadFromJSON(R"({"support_mail": "help@example.org", "discord_link": ""})");
    auto init = config.Init();
    EXPECT_EQ(config.SupportMail, "help@example.org");
    EXPECT_EQ(config.VKSupportLink, "vk://page");
    EXPECT_EQ(config.SupportMailSubject, "Bunker");
    EXPECT_EQ(config.DiscordLink, "discord://invite");
}

TEST(CountriesViewConfigTest, AssociationsMapToTheFirstEntry) {
    CountriesViewConfig config("countries");
    config.LoadFromJSON(R"({"datas": [
        {"Flag": "flags/uk", "Code": "en", "associationCodes": ["us"]},
        {"Flag": "flags/us", "Code": "us"},
        {"Flag": "flags/ru", "Code": "ru"}]})");
    auto init = config.Init();
    ASSERT_EQ(config.DataDict().size(), 3u);
    EXPECT_EQ(config.DataDict().at("us")->Flag().address, "flags/uk");
    EXPECT_EQ(config.DataDict().at("en"), config.DataDict().at("us"));
    EXPECT_EQ(config.DataDict().at("ru")->Code(), "ru");
    EXPECT_TRUE(LanguageFlagViewData({}, "en").IsMatch("EN"));
    EXPECT_FALSE(LanguageFlagViewData({}, "en").IsMatch("ru"));
}

}  // namespace

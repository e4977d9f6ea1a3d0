/*
 * Follows the settings from their stored text to the frame rate requested from the display. Start
 * plays one run of the game with a new state, save manager and settings manager, while the saved
 * texts and the data folder belong to the fixture and outlive it. A second Start in the same test
 * is therefore a restart, and what was not saved is lost. The remaining tests register the module
 * in a container and load its configs from JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/save/IReadableSaveAdapter.h"
#include "core/save/IWritableSaveAdapter.h"
#include "core/save/SaveManager.h"
#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"
#include "platform/log/LogCapture.h"
#include "platform/prefs/FilePreferences.h"
#include "tests/support/LoopFixture.h"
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
    // The refresh rate is a fraction, here 60/1, which also allows rates such as 60000/1001.
    Platform::DisplayMode current{1080, 1920, {60, 1}};
    std::vector<Platform::DisplayMode> modes;
    // These starting values differ from what the manager sets, so a test can tell that both were
    // really written.
    int vsync = 1;
    int target = -1;

    void SetVSyncCount(int count) override { vsync = count; }
    int VSyncCount() const override { return vsync; }
    void SetTargetFrameRate(int framesPerSecond) override { target = framesPerSecond; }
    int TargetFrameRate() const override { return target; }
    Platform::DisplayMode CurrentDisplayMode() const override { return current; }
    std::vector<Platform::DisplayMode> DisplayModes() const override { return modes; }

    // From here on the setters do nothing and the getters give fixed answers, since the tests read
    // only the display values above.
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

// The saved texts, kept between runs as the snapshot files would be.
class MemorySaveAdapter final : public ZazeZode::Core::IReadableSaveAdapter,
                                public ZazeZode::Core::IWritableSaveAdapter {
public:
    // The texts are shared with the fixture and not owned by the adapter: each Start makes a new
    // adapter, which finds what an earlier one saved.
    explicit MemorySaveAdapter(std::shared_ptr<ZazeZode::Core::SaveTexts> store)
        : store_(std::move(store)) {}

    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override { co_return {}; }
    // An empty store counts as a first launch, so this turns false after the first save.
    bool IsFirstLaunch() const override { return store_->empty(); }
    std::int64_t LastSaveTime() const override { return 0; }
    // The requested keys are ignored and the whole store is returned.
    Platform::Task<ZazeZode::Core::SaveTexts> LoadAsync(std::vector<std::string>,
                                                        Platform::CancellationToken) override {
        co_return *store_;
    }
    // Replaces the whole store, so a text missing from the new set is gone.
    ZazeZode::Common::Utils::AsyncResult<> Save(const ZazeZode::Core::SaveTexts& saves) override {
        *store_ = saves;
        return {};
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> SaveAsync(
        ZazeZode::Core::SaveTexts saves, Platform::CancellationToken) override {
        *store_ = std::move(saves);
        co_return {};
    }

private:
    std::shared_ptr<ZazeZode::Core::SaveTexts> store_;
};

class SettingsTest : public TestSupport::LoopTest {
protected:
    // Each call opens the data folder anew, so a check made through it sees what has reached the
    // disk and not the memory of the object used by the running game.
    std::shared_ptr<Platform::FilePreferences> OpenPrefs() {
        return std::make_shared<Platform::FilePreferences>(
            Platform::FilePreferences::InDataFolder(dir_.Path()));
    }

    // One run of the game: the save module restores the state, then the manager starts.
    std::shared_ptr<SettingsManager> Start(std::shared_ptr<Platform::IPreferences> prefs) {
        // State and save manager are kept in the fixture so that a test can save or ask for
        // changes; after another Start they belong to the newer run. The preferences may be null.
        state_ = std::make_shared<SettingsState>(std::move(prefs));
        save_ = std::make_shared<ZazeZode::Core::SaveManager>(
            std::vector<std::shared_ptr<ZazeZode::Core::ISavable>>{state_},
            std::vector<std::shared_ptr<ZazeZode::Core::ISaveAdapter>>{
                std::make_shared<MemorySaveAdapter>(saved_)},
            std::vector<std::shared_ptr<ZazeZode::Core::ISaveSuppressor>>{});
        auto restore = save_->Init();
        // The restore has to be over before the manager starts, otherwise the manager would begin
        // with the defaults instead of the saved values.
        EXPECT_TRUE(RunUntil([&] { return restore.IsCompleted(); }));
        EXPECT_TRUE(restore.Result().Success());
        auto manager = std::make_shared<SettingsManager>(state_, app_);
        auto init = manager->Init();
        // No loop is run here, so Init is expected to finish within the call.
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return manager;
    }

    TestSupport::TempDir dir_;
    std::shared_ptr<FakeDisplayApplication> app_ = std::make_shared<FakeDisplayApplication>();
    std::shared_ptr<ZazeZode::Core::SaveTexts> saved_ =
        std::make_shared<ZazeZode::Core::SaveTexts>();
    std::shared_ptr<SettingsState> state_;
    std::shared_ptr<ZazeZode::Core::SaveManager> save_;
};

TEST_F(SettingsTest, AFreshInstallStartsWithTheDefaultSwitches) {
    auto manager = Start(OpenPrefs());
    EXPECT_TRUE(manager->Music().Value());
    EXPECT_TRUE(manager->Sound().Value());
    EXPECT_TRUE(manager->Vibration().Value());
    EXPECT_TRUE(manager->EnhancedFPS().Value());
    EXPECT_FALSE(manager->EnhancedQuality().Value());
    EXPECT_EQ(app_->vsync, 0);
    // One more than the display's 60 Hz, with vertical sync switched off.
    EXPECT_EQ(app_->target, 61);
}

TEST_F(SettingsTest, SettingsSurviveARestartThroughTheSave) {
    {
        auto manager = Start(OpenPrefs());
        manager->Music().SetValue(false);
        manager->EnhancedQuality().SetValue(true);
        manager->EnhancedFPS().SetValue(false);
        // Setting a value only marks the state as changed. The text reaches the store with this
        // call, and without it the second run would start with the defaults.
        save_->Save();
    }
    // The exact text is compared, so renaming or reordering a field shows up here, before it makes
    // older saves unreadable.
    EXPECT_EQ(saved_->at("SettingsState"),
              R"({"Music":false,"Sound":true,"Vibration":true,"EnhancedFPS":false,)"
              R"("EnhancedQuality":true})");
    auto manager = Start(OpenPrefs());
    EXPECT_FALSE(manager->Music().Value());
    EXPECT_TRUE(manager->Sound().Value());
    EXPECT_TRUE(manager->EnhancedQuality().Value());
    EXPECT_FALSE(manager->EnhancedFPS().Value());
    // With the enhanced rate off the target is half the display's rate plus one: 60 / 2 + 1 = 31.
    EXPECT_EQ(app_->target, 31);
    EXPECT_FALSE(OpenPrefs()->HasKey(SettingsState::PreferenceKey)) << "not kept in preferences";
}

TEST_F(SettingsTest, APreferenceOfAnEarlierBuildMovesIntoTheSaveOnce) {
    // Written in the same form and field order as the save, so the saved text can later be
    // compared with it directly.
    const std::string earlier = R"({"Music":false,"Sound":false,"Vibration":true,)"
                                R"("EnhancedFPS":true,"EnhancedQuality":true})";
    {
        auto prefs = OpenPrefs();
        prefs->SetString(SettingsState::PreferenceKey, earlier);
        // Start opens its own preferences object, so the text has to be on disk before that.
        ASSERT_TRUE(prefs->Flush());
    }
    // A run that ends before its first save keeps the old copy.
    for (int run = 0; run < 2; ++run) {
        auto manager = Start(OpenPrefs());
        EXPECT_FALSE(manager->Music().Value());
        EXPECT_FALSE(manager->Sound().Value());
        EXPECT_TRUE(manager->EnhancedQuality().Value());
        // The values taken over count as a change although nobody touched a switch, so the next
        // save writes them.
        EXPECT_TRUE(state_->IsChanged());
        EXPECT_TRUE(OpenPrefs()->HasKey(SettingsState::PreferenceKey));
    }
    // Saves the state of the second run, the one that save_ now belongs to.
    save_->Save();
    EXPECT_EQ(saved_->at("SettingsState"), earlier);

    // From the save on, the old copy is dropped and never read again.
    auto manager = Start(OpenPrefs());
    EXPECT_FALSE(OpenPrefs()->HasKey(SettingsState::PreferenceKey));
    // Set to the opposite of the old copy. If the preference were still read in the next run,
    // Sound would come back as false.
    manager->Sound().SetValue(true);
    save_->Save();
    manager = Start(OpenPrefs());
    EXPECT_TRUE(manager->Sound().Value());
    EXPECT_FALSE(manager->Music().Value());
}

TEST_F(SettingsTest, TheSameValueCallsNoHandler) {
    auto manager = Start(OpenPrefs());
    // Saving first leaves the state without pending changes, so IsChanged below can only be set by
    // the calls in between.
    save_->Save();
    Platform::LogCapture log;
    manager->EnhancedFPS().SetValue(true);
    manager->Music().SetValue(true);
    EXPECT_FALSE(log.Contains("[SettingsManager] Frame rate"));
    EXPECT_FALSE(state_->IsChanged());
    manager->EnhancedFPS().SetValue(false);
    EXPECT_TRUE(state_->IsChanged());
    // The log names the rate without the extra one: it says 30 where the application is given 31.
    EXPECT_TRUE(log.Contains("[SettingsManager] Frame rate 30 (display 60 Hz, enhanced off)"));
}

TEST_F(SettingsTest, UnreadableStoredSettingsGiveTheDefaults) {
    {
        auto prefs = OpenPrefs();
        // Well-formed JSON with a text where a switch is expected, so it is the reading of the
        // value that fails and not the parsing.
        prefs->SetString(SettingsState::PreferenceKey, R"({"Music": "loud"})");
        ASSERT_TRUE(prefs->Flush());
    }
    Platform::LogCapture log;
    auto manager = Start(OpenPrefs());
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
    // On gives the rate plus one, off gives half the rate plus one: 144 gives 145 and 73. An odd
    // rate is halved downwards, so 165 gives 82 + 1 = 83. A rate between the standard ones falls
    // to the next lower one: 100 counts as 90 and gives 91 and 46.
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
        // Nothing is ever saved in this loop, so each case starts with the enhanced rate on again,
        // although the case before switched it off.
        auto manager = Start(nullptr);
        EXPECT_EQ(app_->target, c.on) << c.current.numerator << "/" << c.current.denominator;
        manager->EnhancedFPS().SetValue(false);
        EXPECT_EQ(app_->target, c.off) << c.current.numerator << "/" << c.current.denominator;
    }
    EXPECT_EQ(FrameRateRule::RoundedRate({125, 2}), 62);  // 62.5: the tie goes to even
    // 63.5 is a tie as well, but here the even neighbour is the upper one. Together the two lines
    // rule out both always rounding up and always rounding down.
    EXPECT_EQ(FrameRateRule::RoundedRate({127, 2}), 64);
}

TEST_F(SettingsTest, RegisterComposesTheModule) {
    auto config = std::make_shared<SettingsModuleConfig>();
    // Only this one of the optional view configs is set. The check on IPlayerIconsViewConfig below
    // shows that one left unset is simply not registered.
    config->countriesViewConfig = std::make_shared<CountriesViewConfig>("countries");
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(OpenPrefs()).As<Platform::IPreferences>();
    config->Register(builder, nullptr);
    auto container = builder.Build();
    EXPECT_EQ(container->Resolve<ZazeZode::Core::BaseSettingsModuleConfig>(), config);
    EXPECT_FALSE(container->IsRegistered<IPlayerIconsViewConfig>());
    EXPECT_TRUE(container->IsRegistered<ICountriesViewConfig>());
    // The state is one of the save module's states.
    const auto savables = container->ResolveAll<ZazeZode::Core::ISavable>();
    ASSERT_EQ(savables.size(), 1u);
    // Both must be the same object, or the save module would write a state that the settings
    // manager never changes. The cast matters because the ISavable part may lie at another address
    // than the whole object.
    EXPECT_EQ(savables[0].get(),
              static_cast<ZazeZode::Core::ISavable*>(container->Resolve<SettingsState>().get()));
    EXPECT_EQ(savables[0]->SaveKey(), "SettingsState");
    auto manager = container->Resolve<ZazeZode::Core::ISettingsManager>();
    auto managers = container->ResolveAll<ZazeZode::Core::IManager>();
    ASSERT_EQ(managers.size(), 1u);
    // Started through the general manager interface and read through the settings interface, which
    // shows that both lead to the same module.
    auto init = managers[0]->Init();
    EXPECT_TRUE(manager->Music().Value());
    EXPECT_EQ(container->Resolve<CoreDefaultsConfig>()->Key(), "core_defaults");
}

TEST(CoreDefaultsConfigTest, EmptyFieldsTakeTheBuildDefaults) {
    CoreBuildDefaults defaults{"vk://page", "mail@example.org", "discord://invite", "Bunker"};
    CoreDefaultsConfig config(defaults);
    // Covers three cases at once: the mail address is given and wins, the Discord link is present
    // but empty, and the other fields are absent. Empty and absent are treated alike.
    config.LoadFromJSON(R"({"support_mail": "help@example.org", "discord_link": ""})");
    auto init = config.Init();
    EXPECT_EQ(config.SupportMail, "help@example.org");
    EXPECT_EQ(config.VKSupportLink, "vk://page");
    EXPECT_EQ(config.SupportMailSubject, "Bunker");
    EXPECT_EQ(config.DiscordLink, "discord://invite");
}

TEST(CountriesViewConfigTest, AssociationsMapToTheFirstEntry) {
    CountriesViewConfig config("countries");
    // "us" is claimed twice, as an association of the first entry and as the code of the second.
    // The earlier entry keeps it, so the dictionary has the three keys "en", "us" and "ru", and
    // "us" shows the flag of "en".
    config.LoadFromJSON(R"({"datas": [
        {"Flag": "flags/uk", "Code": "en", "associationCodes": ["us"]},
        {"Flag": "flags/us", "Code": "us"},
        {"Flag": "flags/ru", "Code": "ru"}]})");
    auto init = config.Init();
    ASSERT_EQ(config.DataDict().size(), 3u);
    EXPECT_EQ(config.DataDict().at("us")->Flag().address, "flags/uk");
    EXPECT_EQ(config.DataDict().at("en"), config.DataDict().at("us"));
    EXPECT_EQ(config.DataDict().at("ru")->Code(), "ru");
    // Codes are compared without regard to case.
    EXPECT_TRUE(LanguageFlagViewData({}, "en").IsMatch("EN"));
    EXPECT_FALSE(LanguageFlagViewData({}, "en").IsMatch("ru"));
}

}  // namespace

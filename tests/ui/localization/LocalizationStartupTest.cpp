#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "tests/ui/localization/LocalizationFixture.h"

namespace LocalizationTests {
namespace {

using Platform::Localization::UpdateFrequency;
using namespace std::chrono_literals;

class LanguageFixTest : public LocalizationTest {
protected:
    LanguageFixTest() {
        // The first source's first language is disabled, so the fix must skip it.
        WriteSource("First", R"({"languages": [{"name": "French", "code": "fr", "enabled": false},
                                               {"name": "English", "code": "en"}]})");
        WriteSource("Second", R"json({"languages": [{"name": "German", "code": "de"},
                                    {"name": "English (Canada)", "code": "en-CA"}]})json");
    }

    std::string FixedFrom(const std::string& name, const std::string& code) {
        auto manager = Started({"First", "Second"});
        manager->Adapter().Tables()->SetLanguageAndCode(name, code, false);
        auto post = manager->PostInit();
        Await(post);
        return manager->Adapter().Tables()->CurrentLanguage();
    }
};

TEST_F(LanguageFixTest, TheCurrentLanguageMovesOnlyWhenSomeSourcesLackIt) {
    // In both (the second by its region form): unchanged.
    EXPECT_EQ(FixedFrom("English", "en"), "English");
    // In neither: unchanged.
    EXPECT_EQ(FixedFrom("Klingon", "tlh"), "Klingon");
    // Only in the second: the first enabled language of the first source.
    EXPECT_EQ(FixedFrom("German", "de"), "English");
}

TEST_F(LanguageFixTest, TheFixIsNotRememberedAndCanBeTurnedOff) {
    prefs_->SetString(Platform::Localization::LocalizationTables::LanguagePreference, "de");
    EXPECT_EQ(FixedFrom("German", "de"), "English");
    EXPECT_EQ(prefs_->GetString(Platform::Localization::LocalizationTables::LanguagePreference),
              "de");
    data_->FixCurrentLanguageOnStartup = false;
    EXPECT_EQ(FixedFrom("German", "de"), "German");
}

class RefreshTest : public LocalizationTest {
protected:
    bool CanUpdateAfter(std::optional<std::chrono::duration<double, std::ratio<86400>>> age,
                        UpdateFrequency frequency) {
        auto manager = Started();
        auto& adapter = manager->Adapter();
        auto* tables = adapter.Tables();
        const auto& game = *tables->Sources()[1];
        prefs_->DeleteKey("LastGoogleUpdate_Game");
        if (age) {
            tables->SetLastUpdate(
                game, now_ - std::chrono::duration_cast<std::chrono::system_clock::duration>(*age));
        }
        return adapter.CheckCanUpdateSource(game, frequency);
    }
};

TEST_F(RefreshTest, FrequenciesCountDaysWithTheirFraction) {
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    struct Case {
        std::optional<Days> age;
        UpdateFrequency frequency;
        bool allowed;
    };
    const Case cases[] = {
        {Days(7.5), UpdateFrequency::Weekly, false},
        {Days(8.0), UpdateFrequency::Weekly, true},
        {Days(0.9), UpdateFrequency::Daily, false},
        {Days(1.0), UpdateFrequency::Daily, true},
        {Days(1.5), UpdateFrequency::EveryOtherDay, false},
        {Days(30.5), UpdateFrequency::Monthly, false},
        {Days(31.0), UpdateFrequency::Monthly, true},
        {Days(400), UpdateFrequency::OnlyOnce, false},
        {std::nullopt, UpdateFrequency::OnlyOnce, true},
        {Days(0), UpdateFrequency::Always, true},
        {Days(0), UpdateFrequency::Never, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanUpdateAfter(c.age, c.frequency), c.allowed)
            << "frequency " << static_cast<int>(c.frequency) << ", age "
            << (c.age ? c.age->count() : -1.0);
    }
}

TEST_F(RefreshTest, AnUnreadableDateAllowsTheRefresh) {
    auto manager = Started();
    prefs_->SetString("LastGoogleUpdate_Game", "last tuesday");
    EXPECT_TRUE(manager->Adapter().CheckCanUpdateSource(*manager->Adapter().Tables()->Sources()[1],
                                                        UpdateFrequency::OnlyOnce));
}

TEST_F(RefreshTest, StartupRefreshReportsAtOnceAndKeepsTheTexts) {
    data_->UpdateLocalizationOnStartup = true;
    data_->LocalizationUpdateFrequency = UpdateFrequency::Always;
    auto manager = Started();
    Platform::LogCapture log;
    auto post = manager->PostInit();
    EXPECT_TRUE(post.IsCompleted());  // every import reported before the wait began
    Await(post);
    // Only the source with a spreadsheet link is imported.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Spreadsheet import of Game"));
    EXPECT_FALSE(log.Contains("Spreadsheet import of Core"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Refresh of Game failed"));
    EXPECT_EQ(manager->Get("ONLY_EN"), "English only");
}

}  // namespace
}  // namespace LocalizationTests

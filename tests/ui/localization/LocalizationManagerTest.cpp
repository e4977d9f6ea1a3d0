#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/di/Container.h"
#include "platform/localization/LanguageSourcesAhead.h"
#include "platform/log/LogCapture.h"
#include "tests/ui/localization/LocalizationFixture.h"
#include "ui/localization/LocalizationUtils.h"

namespace LocalizationTests {
namespace {

using ::testing::ElementsAre;
using ZazeZode::Core::TermModification;

TEST_F(LocalizationTest, LocalizeFillsNumberedParameters) {
    auto manager = Started();
    EXPECT_EQ(LocalizationUtils::Localize("X", std::int64_t{5}), "Level 5");
    EXPECT_EQ(LocalizationUtils::Localize("PAIR", {"3", "7"}), "3 of 7");
    // Items meant for a later composite format and the brace escapes pass through.
    EXPECT_EQ(LocalizationUtils::Localize("LATER", {"1"}), "Version {0:D2} {{beta}}");
    EXPECT_EQ(LocalizationUtils::Localize("X"), "Level {0}");
    EXPECT_EQ(LocalizationUtils::Format(LocalizationUtils::Localize("LATER"), 7),
              "Version 07 {beta}");
    // The first source with a text wins.
    EXPECT_EQ(LocalizationUtils::Localize("ONLY_EN"), "English only");
}

TEST_F(LocalizationTest, ModifiersFollowUnicodeCase) {
    auto manager = Started();
    manager->SetLanguage("ru");
    struct Case {
        TermModification modification;
        std::string expected;
    };
    const Case cases[] = {
        {TermModification::DontModify, "привет большой мир"},
        {TermModification::ToUpper, "ПРИВЕТ БОЛЬШОЙ МИР"},
        {TermModification::ToLower, "привет большой мир"},
        {TermModification::ToUpperFirst, "Привет большой мир"},
        {TermModification::ToTitle, "Привет Большой Мир"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizationUtils::Localize("GREETING", c.modification), c.expected)
            << static_cast<int>(c.modification);
    }
    EXPECT_EQ(LocalizationUtils::LocalizeToUpper("X"), "УРОВЕНЬ {0}");
}

TEST_F(LocalizationTest, AMissingTermGivesEmptyTextAndOneWarning) {
    auto manager = Started();
    Platform::LogCapture log;
    EXPECT_EQ(LocalizationUtils::Localize("NOPE"), "");
    EXPECT_EQ(LocalizationUtils::Localize("NOPE"), "");
    EXPECT_THAT(log.Texts(Platform::LogLevel::Warning),
                ElementsAre("[Localization] Missing translation of \"NOPE\" in en"));
    EXPECT_FALSE(manager->HasTranslation("NOPE"));
    EXPECT_TRUE(manager->HasTranslation("X"));
}

TEST_F(LocalizationTest, ABrokenPlaceholderShowsTheRawTextAndIsLogged) {
    auto manager = Started();
    Platform::LogCapture log;
    EXPECT_EQ(LocalizationUtils::Localize("BROKEN", {"it"}), "Take {0 now");
    EXPECT_EQ(LocalizationUtils::Localize("STRAY", {"it"}), "Done} {0}");
    EXPECT_EQ(LocalizationUtils::Localize("BROKEN", {"it"}), "Take {0 now");
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error).size(), 2u);
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error, "[Localization] Broken placeholder in \"BROKEN\""));
}

TEST_F(LocalizationTest, NoTextBeforeAManagerIsRegistered) {
    auto manager = MakeManager();
    EXPECT_EQ(LocalizationUtils::Get("X", TermModification::DontModify, std::nullopt, {}),
              std::nullopt);
    EXPECT_EQ(LocalizationUtils::Localize("X"), "");
    auto init = manager->Init();
    Await(init);
    EXPECT_EQ(LocalizationUtils::Localize("X", std::int64_t{1}), "Level 1");
    manager.reset();
    EXPECT_EQ(LocalizationUtils::Get("X", TermModification::DontModify, std::nullopt, {}),
              std::nullopt);
}

TEST_F(LocalizationTest, AnExplicitLanguageServesOneLookupOnly) {
    auto manager = Started();
    int relocalised = 0;
    auto subscription = LocalizationUtils::OnLocalizationEvent().Subscribe([&] { ++relocalised; });
    EXPECT_EQ(manager->Get("X", TermModification::DontModify, std::string("ru"), {"2"}),
              "Уровень 2");
    EXPECT_EQ(manager->Get("X", TermModification::DontModify, std::string("Russian"), {"2"}),
              "Уровень 2");
    EXPECT_EQ(manager->CurrentLanguageCode(), "en");
    EXPECT_EQ(LocalizationUtils::Localize("X", std::int64_t{2}), "Level 2");
    EXPECT_EQ(relocalised, 0);
}

TEST_F(LocalizationTest, SetLanguageEmitsOnlyForATakenCodeAndIsRemembered) {
    auto manager = Started();
    std::vector<std::string> changes;
    int relocalised = 0;
    auto changed = manager->OnChangeLanguage().Subscribe(
        [&](const std::string& code) { changes.push_back(code); });
    auto localized = LocalizationUtils::OnLocalizationEvent().Subscribe([&] { ++relocalised; });

    Platform::LogCapture log;
    manager->SetLanguage("de");
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(manager->CurrentLanguageCode(), "en");
    manager->SetLanguage("ru");
    EXPECT_THAT(changes, ElementsAre("ru"));
    EXPECT_EQ(relocalised, 1);
    EXPECT_EQ(LocalizationUtils::Localize("X", std::int64_t{3}), "Уровень 3");

    // A new run over the same preferences file starts in the chosen language.
    manager.reset();
    prefs_ = std::make_shared<Platform::FilePreferences>(
        Platform::FilePreferences::InDataFolder(dir_.Path()));
    auto again = Started();
    EXPECT_EQ(again->CurrentLanguageCode(), "ru");
}

TEST_F(LocalizationTest, TheRightToLeftFixAppliesToTheCodeTermsOnly) {
    auto manager = Started();
    // Characters reversed; digit and Latin runs keep their reading order.
    EXPECT_EQ(LocalizationUtils::Localize("sa"), "12 abc");
    EXPECT_EQ(LocalizationUtils::Localize("TWGC_ADDITIONAL_INFORMATION_HEADER"), "abc 12");
    manager->SetLanguage("ru");
    EXPECT_EQ(LocalizationUtils::Localize("sa"), "12 вба");
    EXPECT_TRUE(LocalizationPackageAdapter::IsTermRTL("ye"));
    EXPECT_FALSE(LocalizationPackageAdapter::IsTermRTL("en"));
}

TEST_F(LocalizationTest, LanguageListsAndApplicationNames) {
    auto manager = Started();
    std::vector<std::string> codes = manager->GetActiveLanguageCodeList();
    codes.push_back("xx");
    EXPECT_THAT(manager->GetActiveLanguageCodeList(), ElementsAre("en", "ru"));
    EXPECT_THAT(config_->ActiveLanguages(), ElementsAre("en", "ru"));
    // Only the sources outside "Core" count for the tables' own list.
    WriteSource("Extra", R"({"languages": [{"name": "Russian", "code": "ru"},
                                           {"name": "German", "code": "de", "enabled": false}]})");
    auto other = Started({"Core", "Game", "Extra"});
    EXPECT_THAT(other->Adapter().GetActiveLanguageCodeList(), ElementsAre("ru"));

    EXPECT_EQ(manager->GetApplicationName(""), "Bunker");
    EXPECT_EQ(manager->GetApplicationName("Russian"), "Бункер");
    manager->SetLanguage("ru");
    EXPECT_EQ(manager->GetApplicationName(""), "Бункер");
}

TEST_F(LocalizationTest, AnUnreadableSourceIsLoggedAndLeftOut) {
    WriteSource("Bad", R"({"languages": [{"name": "English", "code": 1}]})");
    Platform::LogCapture log;
    auto manager = Started({"Bad", "Core"});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[Localization] Source Bad left out"));
    EXPECT_EQ(LocalizationUtils::Localize("X", std::int64_t{1}), "Level 1");
}

// The sources read ahead are the ones the tables start with, and a source's fault is logged
// where the tables start, as when they read it then.
TEST_F(LocalizationTest, TheTablesStartWithTheSourcesReadAhead) {
    WriteSource("Bad", R"({"languages": [{"name": "English", "code": 1}]})");
    Platform::LogCapture log;
    auto manager = MakeManager({"Bad", "Core", "Game"}, true);
    // Taking one that was not read ahead waits for the reading.
    EXPECT_EQ(config_->TablesSettings().ReadAhead->Take(dir_.Path() / "None.json", "None"),
              nullptr);
    WriteSource("Game", R"({"languages": [{"name": "Russian", "code": "ru"}], "terms": {}})");
    EXPECT_TRUE(log.Lines().empty());
    auto init = manager->Init();
    Await(init);
    EXPECT_TRUE(log.Contains(
        Platform::LogLevel::Error,
        "[Localization] Source Bad left out: " + (dir_.Path() / "Bad.json").string() + ": "));
    EXPECT_EQ(manager->Get("ONLY_EN", TermModification::DontModify, std::string("ru"),
                           std::vector<std::string>{}),
              "Только в игре");
    EXPECT_EQ(LocalizationUtils::Localize("X", std::int64_t{3}), "Level 3");
}

TEST_F(LocalizationTest, RegisterComposesTheModule) {
    auto config = std::make_shared<LocalizationModuleConfig>(dir_.Path());
    config->SetSourceNames({"Core"});
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(prefs_).As<Platform::IPreferences>();
    config->Register(builder, nullptr);
    auto container = builder.Build();

    auto manager = container->Resolve<ZazeZode::Core::ILocalizationManager>();
    EXPECT_EQ(container->Resolve<ZazeZode::Core::BaseLocalizationModuleConfig>(), config);
    EXPECT_EQ(container->ResolveAll<ZazeZode::Core::IJsonConfig>().size(), 1u);
    EXPECT_EQ(container->Resolve<ZazeZode::Core::IJsonConfig>()->Key(), "localization_defaults");
    auto init = manager->Init();
    Await(init);
    EXPECT_EQ(LocalizationUtils::Manager(), manager);
    EXPECT_EQ(LocalizationUtils::Localize("X", std::int64_t{9}), "Level 9");
}

}  // namespace
}  // namespace LocalizationTests

#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/FilePreferences.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"
#include "ui/localization/LocalizationData.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationModuleConfig.h"

namespace LocalizationTests {

using namespace ZazeZode::Modules::Localization;

// Two sources in a temporary tables folder, stored preferences beside them and a clock the
// test sets.
class LocalizationTest : public TestSupport::LoopTest {
protected:
    static constexpr const char* kCore = R"({
      "spreadsheet": "Core",
      "languages": [{"name": "English", "code": "en"}, {"name": "Russian", "code": "ru"}],
      "terms": {
        "X": {"en": "Level {0}", "ru": "Уровень {0}"},
        "PAIR": {"en": "{0} of {1}", "ru": "{0} из {1}"},
        "LATER": {"en": "Version {0:D2} {{beta}}", "ru": "Версия {0:D2}"},
        "BROKEN": {"en": "Take {0 now", "ru": "Возьми {0 сейчас"},
        "STRAY": {"en": "Done} {0}", "ru": "Готово} {0}"},
        "GREETING": {"en": "hello big world", "ru": "привет большой мир"},
        "ONLY_EN": {"en": "English only"},
        "APP_NAME": {"en": "Bunker", "ru": "Бункер"},
        "sa": {"en": "abc 12", "ru": "абв 12"},
        "TWGC_ADDITIONAL_INFORMATION_HEADER": {"en": "abc 12", "ru": "абв 12"}
      }})";
    static constexpr const char* kGame = R"({
      "spreadsheet": "Game", "spreadsheet_link": "sheet://game",
      "languages": [{"name": "English", "code": "en"}, {"name": "Russian", "code": "ru"}],
      "terms": {"ONLY_EN": {"en": "Overridden", "ru": "Только в игре"}}})";

    LocalizationTest() {
        WriteSource("Core", kCore);
        WriteSource("Game", kGame);
        prefs_ = std::make_shared<Platform::FilePreferences>(
            Platform::FilePreferences::InDataFolder(dir_.Path()));
    }

    void WriteSource(const std::string& name, const std::string& text) {
        std::ofstream(dir_.Path() / (name + ".json")) << text;
    }

    // readAhead: the config reads the sources ahead, as the program's composition has it.
    std::shared_ptr<LocalizationManager> MakeManager(std::vector<std::string> sources = {"Core",
                                                                                         "Game"},
                                                     bool readAhead = false) {
        config_ = std::make_shared<LocalizationModuleConfig>(dir_.Path());
        config_->SetSourceNames(std::move(sources));
        config_->SetActiveLanguages({"en", "ru"});
        if (readAhead) config_->ReadSourcesAhead();
        Platform::Localization::LocalizationTablesSettings settings = config_->TablesSettings();
        settings.Preferences = prefs_;
        settings.Clock = [this] { return now_; };
        return std::make_shared<LocalizationManager>(config_, data_, std::move(settings));
    }

    template <class T>
    void Await(Platform::Task<T>& task) {
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        task.Result();
    }

    std::shared_ptr<LocalizationManager> Started(std::vector<std::string> sources = {"Core",
                                                                                     "Game"}) {
        auto manager = MakeManager(std::move(sources));
        auto init = manager->Init();
        Await(init);
        return manager;
    }

    TestSupport::TempDir dir_;
    std::shared_ptr<Platform::FilePreferences> prefs_;
    std::shared_ptr<LocalizationModuleConfig> config_;
    std::shared_ptr<LocalizationData> data_ = std::make_shared<LocalizationData>();
    std::chrono::system_clock::time_point now_ =
        std::chrono::system_clock::from_time_t(1'700'000'000);
};

}  // namespace LocalizationTests

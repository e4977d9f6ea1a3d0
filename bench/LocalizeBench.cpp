// Localize through the static facade: a term without parameters and one with two.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/async/MainLoop.h"
#include "ui/localization/LocalizationData.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizationModuleConfig.h"
#include "ui/localization/LocalizationUtils.h"

namespace {

using namespace ZazeZode::Modules::Localization;

struct Tables {
    Tables() {
        folder = std::filesystem::temp_directory_path() /
                 ("bunker-localize-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream file(folder / "Game.json");
        file
            << R"({"languages": [{"name": "English", "code": "en"}, {"name": "Russian", "code": "ru"}],
                   "terms": {)";
        for (int i = 0; i < 2000; ++i) {
            file << "\"TERM_" << i << "\": {\"en\": \"Text number " << i
                 << "\", \"ru\": \"Текст номер " << i << "\"},";
        }
        file
            << R"("PLAIN": {"en": "Merge three items to get a better one", "ru": "Соедините три предмета"},
                   "PAIR": {"en": "Level {0} of {1}", "ru": "Уровень {0} из {1}"}}})";
        file.close();
        auto config = std::make_shared<LocalizationModuleConfig>(folder);
        config->SetSourceNames({"Game"});
        manager = std::make_shared<LocalizationManager>(
            config, std::make_shared<LocalizationData>(), config->TablesSettings());
        auto init = manager->Init();
        loop.RunFrame(0.016);
    }
    ~Tables() { std::filesystem::remove_all(folder); }

    Platform::MainLoop loop{1};
    Platform::MainLoop::Scope scope{loop};
    std::filesystem::path folder;
    std::shared_ptr<LocalizationManager> manager;
};

Tables& Shared() {
    static Tables tables;
    return tables;
}

void BM_LocalizePlain(benchmark::State& state) {
    Shared();
    const std::string term = "PLAIN";
    for (auto _ : state) {
        std::string text = LocalizationUtils::Localize(term);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_LocalizePlain);

void BM_LocalizeTwoParameters(benchmark::State& state) {
    Shared();
    const std::string term = "PAIR";
    const std::vector<std::string> parameters = {"12", "40"};
    for (auto _ : state) {
        std::string text = LocalizationUtils::Localize(term, parameters);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_LocalizeTwoParameters);

}  // namespace

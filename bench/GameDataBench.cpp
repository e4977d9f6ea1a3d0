// The design data: loading and initialising every config of the program from the built-in
// content folder as the configs module does at start-up, against a bare parse of the same
// texts with the same parser (the program prints the ratio of their process CPU, workers
// included; goal: 1.2 or less), and the merge lookup of the next grade. BM_LoadAgainstParse
// takes the load and the parse turn about within each iteration, so that both meet the same
// load of a shared machine; its "ratio" counter is the figure to read. The load reads its
// records where the parser leaves them, without the documents the reference builds; beside
// the reference it also takes the parser's own parse of the texts alone ("own_parse_ms"), so
// that "ratio_own_parse" shows what reading the records costs beyond the parse it needs.
#include <benchmark/benchmark.h>
#include <time.h>

#include <memory>
#include <set>
#include <vector>

#include "RatioReporter.h"
#include "app/CoreComposition.h"
#include "core/composition/Registry.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "platform/async/MainLoop.h"
#include "platform/json/Json.h"
#include "platform/json/JsonNode.h"

using namespace ZazeZode;

namespace {

class TextsInMemory : public Core::IConfigsModule {
public:
    explicit TextsInMemory(std::vector<Core::ConfigText> texts) : texts_(std::move(texts)) {}
    std::vector<Core::ConfigText> DefaultConfigs() const override { return texts_; }

private:
    std::vector<Core::ConfigText> texts_;
};

// The program's registrations, made once; each call gives fresh configs.
Core::ConfigSet MakeConfigs() {
    static const std::shared_ptr<const Core::Registry> registry = Bunker::MakeProgramRegistry();
    return registry->MakeConfigs();
}

// The texts a load reads: those named by a config of the program.
std::vector<Core::ConfigText> LoadedTexts() {
    std::set<std::string> keys;
    for (const auto& config : MakeConfigs().JsonConfigs()) keys.insert(config->Key());
    std::vector<Core::ConfigText> texts = Core::ConfigsFolder(BUNKER_CONTENT_DIR).DefaultConfigs();
    std::erase_if(texts, [&](const Core::ConfigText& text) { return !keys.contains(text.Name); });
    return texts;
}

bool LoadAll(Platform::MainLoop& loop, std::shared_ptr<Core::IConfigsModule> texts,
             const Core::ConfigSet& configs) {
    Core::ConfigsManager manager(std::move(texts), configs.Configs(), configs.JsonConfigs());
    Platform::Task<Common::Utils::AsyncResult<>> init = manager.Init();
    loop.RunUntil([&] { return init.IsCompleted(); }, 0.0, 5000);
    return init.IsCompleted() && init.Result().Success();
}

// Every config of the game, from the files, as a start-up reads them.
void BM_LoadContentConfigs(benchmark::State& state) {
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    auto folder = std::make_shared<Core::ConfigsFolder>(BUNKER_CONTENT_DIR);
    for (auto _ : state) {
        const Core::ConfigSet configs = MakeConfigs();
        if (!LoadAll(loop, folder, configs)) state.SkipWithError("the content did not load");
        benchmark::DoNotOptimize(configs.Get<Game::MergeConfig>()->GetIdList().size());
    }
}
BENCHMARK(BM_LoadContentConfigs)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same texts already in memory: parsing, building rows and the caches only.
void BM_LoadConfigTexts(benchmark::State& state) {
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    auto texts = std::make_shared<TextsInMemory>(LoadedTexts());
    // Making the configs and dropping them again is not loading.
    for (auto _ : state) {
        state.PauseTiming();
        auto configs = std::make_unique<Core::ConfigSet>(MakeConfigs());
        state.ResumeTiming();
        if (!LoadAll(loop, texts, *configs)) state.SkipWithError("the content did not load");
        benchmark::DoNotOptimize(configs->Get<Game::MergeConfig>()->GetIdList().size());
        state.PauseTiming();
        configs.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadConfigTexts)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The reference: the same texts parsed into documents by the parser the load uses (the
// program's own parse, simdjson's events building the document), and the documents dropped,
// one after another.
void BM_ParseConfigTexts(benchmark::State& state) {
    const std::vector<Core::ConfigText> texts = LoadedTexts();
    std::size_t bytes = 0;
    for (const Core::ConfigText& text : texts) bytes += text.Text.size();
    for (auto _ : state) {
        for (const Core::ConfigText& text : texts) {
            benchmark::DoNotOptimize(Platform::Json::Parse(text.Text).size());
        }
    }
    state.SetLabel(std::to_string(texts.size()) + " texts, " + std::to_string(bytes / 1024) +
                   " KiB");
}
BENCHMARK(BM_ParseConfigTexts)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The parse the load makes: each text into the fast parser's own document, dropped.
void ParseInPlace(const std::vector<Core::ConfigText>& texts) {
    for (const Core::ConfigText& text : texts) {
        benchmark::DoNotOptimize(Platform::JsonNodeText::Parse(text.Text).has_value());
    }
}

void BM_ParseConfigTextsInPlace(benchmark::State& state) {
    const std::vector<Core::ConfigText> texts = LoadedTexts();
    for (auto _ : state) ParseInPlace(texts);
}
BENCHMARK(BM_ParseConfigTextsInPlace)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The load and its reference taken turn about in each iteration, so that both see the same
// load of the machine: the ratio of their process CPU (workers included) is the steadier
// figure; "load_ms" and "parse_ms" are the CPU of one of each.
void BM_LoadAgainstParse(benchmark::State& state) {
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    const std::vector<Core::ConfigText> loaded = LoadedTexts();
    auto texts = std::make_shared<TextsInMemory>(loaded);
    double loadCpu = 0;
    double parseCpu = 0;
    double ownParseCpu = 0;
    for (auto _ : state) {
        auto configs = std::make_unique<Core::ConfigSet>(MakeConfigs());
        const double beforeLoad = ProcessCpuSeconds();
        if (!LoadAll(loop, texts, *configs)) state.SkipWithError("the content did not load");
        const double afterLoad = ProcessCpuSeconds();
        for (const Core::ConfigText& text : loaded) {
            benchmark::DoNotOptimize(Platform::Json::Parse(text.Text).size());
        }
        const double afterParse = ProcessCpuSeconds();
        ParseInPlace(loaded);
        ownParseCpu += ProcessCpuSeconds() - afterParse;
        parseCpu += afterParse - afterLoad;
        loadCpu += afterLoad - beforeLoad;
        configs.reset();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["load_ms"] = loadCpu * 1000.0 / runs;
    state.counters["parse_ms"] = parseCpu * 1000.0 / runs;
    state.counters["own_parse_ms"] = ownParseCpu * 1000.0 / runs;
    state.counters["ratio"] = parseCpu > 0 ? loadCpu / parseCpu : 0.0;
    state.counters["ratio_own_parse"] = ownParseCpu > 0 ? loadCpu / ownParseCpu : 0.0;
}
BENCHMARK(BM_LoadAgainstParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every chained item key in turn, the top items' features open.
void BM_NextItemGrade(benchmark::State& state) {
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    const Core::ConfigSet configs = MakeConfigs();
    const std::shared_ptr<Game::ItemChainsConfig> chains = configs.Get<Game::ItemChainsConfig>();
    if (!LoadAll(loop, std::make_shared<Core::ConfigsFolder>(BUNKER_CONTENT_DIR), configs)) {
        state.SkipWithError("the content did not load");
        return;
    }
    std::vector<Game::MergeItemKey> keys;
    for (const Game::ItemChainData& chain : chains->ItemChains) {
        keys.insert(keys.end(), chain.Keys.begin(), chain.Keys.end());
    }
    const Game::ItemChainsConfig::IsFeatureOpen open = [](const Game::OpenConditionKey&) {
        return true;
    };
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(chains->GetNextItemKey(keys[index], open));
        index = index + 1 == keys.size() ? 0 : index + 1;
    }
}
BENCHMARK(BM_NextItemGrade);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatios::RunWithRatios(
        argc, argv,
        {{"config load / bare parse, process CPU", "BM_LoadConfigTexts/process_time",
          "BM_ParseConfigTexts/process_time", BenchRatios::RatioOf::Cpu},
         {"config load / the parser's own parse alone, process CPU",
          "BM_LoadConfigTexts/process_time", "BM_ParseConfigTextsInPlace/process_time",
          BenchRatios::RatioOf::Cpu}});
}

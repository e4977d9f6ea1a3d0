// The board's design data: loading and initialising every config of the built-in content
// folder as the configs module does at start-up, and the merge lookup of the next grade.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/composition/Registry.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "platform/async/MainLoop.h"

using namespace ZazeZode;

namespace {

class TextsInMemory : public Core::IConfigsModule {
public:
    explicit TextsInMemory(std::vector<Core::ConfigText> texts) : texts_(std::move(texts)) {}
    std::vector<Core::ConfigText> DefaultConfigs() const override { return texts_; }

private:
    std::vector<Core::ConfigText> texts_;
};

// The design data's registrations, made once; each call gives fresh configs.
Core::ConfigSet MakeConfigs() {
    static const Core::Registry registry = [] {
        Core::Registry made;
        Game::GameDataRegistration::Register(made);
        return made;
    }();
    return registry.MakeConfigs();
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
BENCHMARK(BM_LoadContentConfigs)->Unit(benchmark::kMillisecond);

// The same texts already in memory: parsing, building rows and the caches only.
void BM_LoadConfigTexts(benchmark::State& state) {
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    auto texts =
        std::make_shared<TextsInMemory>(Core::ConfigsFolder(BUNKER_CONTENT_DIR).DefaultConfigs());
    for (auto _ : state) {
        const Core::ConfigSet configs = MakeConfigs();
        if (!LoadAll(loop, texts, configs)) state.SkipWithError("the content did not load");
        benchmark::DoNotOptimize(configs.Get<Game::MergeConfig>()->GetIdList().size());
    }
}
BENCHMARK(BM_LoadConfigTexts)->Unit(benchmark::kMillisecond);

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

// Energy restoration on the built-in design data with 100 producers: three of the bunker and
// 97 of the board items that restore energy, in the registry as the game keeps it. One frame's
// tick (nearly every countdown runs on; now and then one produces) should stay under 5
// microseconds; a catch-up over 30 days away, every producer producing many times over,
// under 50 microseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/EconomyServices.h"
#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemStorageState.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/slots/SlotsState.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/economy/restoration/BunkerEnergyRestoration.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/economy/restoration/EnergyRestorationState.h"
#include "game/economy/restoration/ItemEnergyRestoration.h"
#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/support/HandChronometer.h"
#include "tests/support/NoOffers.h"
#include "tests/support/NoQuests.h"
#include "tests/support/RecordingScreenSystem.h"

using namespace ZazeZode;
using namespace Tarnwell::Game;

namespace {

class Restoration {
public:
    static constexpr int BunkerProducers = 3;
    static constexpr int ItemProducers = 97;

    Restoration() : scope_(loop_) {
        Core::Registry designData;
        Game::GameDataRegistration::Register(designData);
        configs_ = designData.MakeConfigs();
        Core::ConfigsManager configs(std::make_shared<Core::ConfigsFolder>(BUNKER_CONTENT_DIR),
                                     configs_.Configs(), configs_.JsonConfigs());
        Platform::Task<Common::Utils::AsyncResult<>> init = configs.Init();
        loop_.RunUntil([&] { return init.IsCompleted(); }, 0.0, 5000);
        loaded = init.IsCompleted() && init.Result().Success();

        Platform::ContainerBuilder builder;
        configs_.Register(builder);
        builder.RegisterInstance(std::make_shared<TestSupport::HandChronometer>())
            .As<Core::IChronometerManager>();
        builder.RegisterInstance(std::make_shared<TestSupport::RecordingScreenSystem>())
            .As<Core::IScreenSystem>();
        TestSupport::RegisterNoOffers(builder);
        TestSupport::RegisterNoQuests(builder);
        BenchSupport::RegisterEconomyServices(builder);
        builder.Register<Board::SlotsManager>().As<Board::ISlotsManager>();
        builder.Register<Board::SlotsState>();
        builder.Register<Board::ItemStorageService>().As<Board::IItemStorageService>();
        builder.Register<Board::ItemStorageState>();
        builder.Register<Economy::EnergyRestorationManager>();
        builder.Register<Economy::EnergyRestorationState>();
        container_ = builder.Build();
        manager = container_->Resolve<Economy::EnergyRestorationManager>();
        loaded = loaded && AddProducers();
    }

    bool loaded = false;
    std::shared_ptr<Economy::EnergyRestorationManager> manager;

private:
    // The bunker's first row three times over, and items of every kind that restores energy,
    // in turn, their countdowns spread over their periods.
    bool AddProducers() {
        auto state = container_->Resolve<Economy::EnergyRestorationState>();
        auto storage = container_->Resolve<Board::ItemStorageService>();
        if (configs_.Get<Game::ProgressionConfig>()->EnergyRestorations.empty()) return false;
        const Game::EnergyRestorationData& bunker = configs_.Get<Game::ProgressionConfig>()
                                                        ->EnergyRestorations.front()
                                                        .EnergyRestorationData;
        for (int i = 0; i < BunkerProducers; ++i) {
            state->AddEnergyRestoration(std::make_shared<Economy::BunkerEnergyRestoration>(
                bunker.Key, static_cast<float>(bunker.Time * (i + 1)) / BunkerProducers));
        }
        std::vector<const Game::MergeItemData*> kinds;
        for (const Game::MergeItemData* row :
             configs_.Get<Game::MergeConfig>()->GetTypedDataList()) {
            if (row->GetComponent<Game::EnergyRestorationComponent>()) kinds.push_back(row);
        }
        if (kinds.empty()) return false;
        for (int i = 0; i < ItemProducers; ++i) {
            const Game::MergeItemData* kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
            const Board::ItemSaveData item = storage->AddItem(kind->Id());
            const Game::EnergyRestorationData& data =
                kind->GetComponent<Game::EnergyRestorationComponent>()->EnergyRestorationDatas.at(
                    0);
            state->AddEnergyRestoration(std::make_shared<Economy::ItemEnergyRestoration>(
                data.Key, static_cast<float>(data.Time * (i % 10 + 1)) / 10, item.Id));
        }
        return true;
    }

    Platform::MainLoop loop_{2};
    Platform::MainLoop::Scope scope_;
    Core::ConfigSet configs_;
    std::shared_ptr<Platform::Container> container_;
};

void BM_RestorationTickOf100Producers(benchmark::State& state) {
    Restoration restoration;
    if (!restoration.loaded) {
        state.SkipWithError("the content did not load");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(restoration.manager->Tick(1.0f / 60));
    }
}
BENCHMARK(BM_RestorationTickOf100Producers)->Unit(benchmark::kMicrosecond);

// Each round is a whole catch-up: 30 days later every countdown is overdue again.
void BM_RestorationCatchUpOf30Days(benchmark::State& state) {
    Restoration restoration;
    if (!restoration.loaded) {
        state.SkipWithError("the content did not load");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(restoration.manager->Tick(30.0f * 86400));
    }
}
BENCHMARK(BM_RestorationCatchUpOf30Days)->Unit(benchmark::kMicrosecond);

}  // namespace

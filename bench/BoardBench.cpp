// The board model on the built-in design data: one merge end to end (both items leave the
// board, the next grade is made and placed, every follow-up step runs), saving and restoring
// the board's states of a full 5x7 board, and the charge timers of the timed generators: one
// frame's tick, and a month away applied as one step.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/EconomyServices.h"
#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/chests/ChestsState.h"
#include "game/board/model/items/ChestItemCreator.h"
#include "game/board/model/items/EnemyItemCreator.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemStorageState.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/items/MergeItemCreator.h"
#include "game/board/model/items/StationItemCreator.h"
#include "game/board/model/items/StorageItemCreator.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/progress/ProgressItemsState.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/slots/SlotsState.h"
#include "game/board/model/stations/OpenedItemsManager.h"
#include "game/board/model/stations/OpenedItemsState.h"
#include "game/board/model/stations/OpenedStationChainsManager.h"
#include "game/board/model/stations/OpenedStationChainsState.h"
#include "game/board/model/timers/ItemsTimeManager.h"
#include "game/board/model/timers/ItemsTimeState.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/keys/FieldKeys.h"
#include "game/data/merge/components/TimerComponent.h"
#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/support/NoOffers.h"
#include "tests/support/NoQuests.h"

using namespace ZazeZode;
using namespace Tarnwell::Game::Board;

namespace {

// The board's types as the game registers them, over the content folder's configs, with the
// economy's services and the stand-ins of the other services around the board.
class Board {
public:
    Board() : scope_(loop_) {
        Core::Registry designData;
        Game::GameDataRegistration::Register(designData);
        configs_ = designData.MakeConfigs();
        Core::ConfigsManager configs(std::make_shared<Core::ConfigsFolder>(BUNKER_CONTENT_DIR),
                                     configs_.Configs(), configs_.JsonConfigs());
        Platform::Task<Common::Utils::AsyncResult<>> init = configs.Init();
        loop_.RunUntil([&] { return init.IsCompleted(); }, 0.0, 5000);
        loaded = init.IsCompleted() && init.Result().Success();

        Platform::ContainerBuilder builder;
        builder.RegisterInstance(configs_.Get<Game::MergeConfig>());
        builder.RegisterInstance(configs_.Get<Game::ItemChainsConfig>());
        builder.RegisterInstance(configs_.Get<Game::FieldsConfig>());
        builder.RegisterInstance(configs_.Get<Game::EnergyConfig>());
        builder.RegisterInstance(configs_.Get<Game::OpenConditionsConfig>());
        builder.RegisterInstance(configs_.Get<Game::ChestsConfig>());
        builder.RegisterInstance(configs_.Get<Game::ProgressItemsConfig>());
        TestSupport::RegisterNoOffers(builder);
        TestSupport::RegisterNoQuests(builder);
        BenchSupport::RegisterEconomyServices(builder);
        builder.Register<OpenedStationChainsManager>().As<IOpenedStationChainsManager>();
        builder.Register<OpenedStationChainsState>();
        builder.Register<OpenedItemsManager>().As<IOpenedItemsManager>();
        builder.Register<OpenedItemsState>();
        builder.Register<ProgressItemsManager>().As<IProgressItemsManager>();
        builder.Register<ProgressItemsState>();
        builder.Register<SlotsManager>();
        builder.Register<SlotsState>();
        builder.Register<MergeManager>();
        builder.Register<ItemsTimeManager>().As<IItemsTimeManager>();
        builder.Register<ItemsTimeState>();
        builder.Register<ChestItemCreator>().As<IItemCreator>();
        builder.Register<EnemyItemCreator>().As<IItemCreator>();
        builder.Register<MergeItemCreator>().As<IItemCreator>();
        builder.Register<StationItemCreator>().As<IItemCreator>();
        builder.Register<StorageItemCreator>().As<IItemCreator>();
        builder.Register<ItemsFactory>();
        builder.Register<ItemStorageService>();
        builder.Register<ItemStorageState>();
        builder.Register<ChestsManager>().As<IChestsManager>();
        builder.Register<ChestsState>();
        container_ = builder.Build();
        Platform::Task<> start = container_->Resolve<SlotsState>()->Init();
        slotsState = container_->Resolve<SlotsState>();
        storageState = container_->Resolve<ItemStorageState>();
        fieldsConfig = configs_.Get<Game::FieldsConfig>();
        slots = container_->Resolve<SlotsManager>();
        factory = container_->Resolve<ItemsFactory>();
        merge = container_->Resolve<MergeManager>();
        storage = container_->Resolve<ItemStorageService>();
        timers = container_->Resolve<ItemsTimeManager>();
        timersState = container_->Resolve<ItemsTimeState>();
        loaded = loaded && start.IsCompleted() &&
                 slots->SetNewField(Game::FieldKeys::Field_5x7.ToString());
    }

    // The first chain's first grade: its items merge.
    std::string FirstGrade() const {
        return configs_.Get<Game::ItemChainsConfig>()->ItemChains.at(0).Keys.at(0);
    }
    SlotId Slot(int index) const { return slots->FieldSlots().at(index).SlotId(); }
    // The first timed generator kind of the merge config.
    std::string GeneratorKind() const {
        for (const Game::MergeItemTitleData& entry :
             configs_.Get<Game::MergeConfig>()->DataList()) {
            const Game::MergeItemData* row = entry.EntityData().get();
            if (row && row->HasComponent<Game::TimerComponent>()) return row->Id();
        }
        return {};
    }

    bool loaded = false;
    std::shared_ptr<Game::FieldsConfig> fieldsConfig;
    std::shared_ptr<SlotsState> slotsState;
    std::shared_ptr<ItemStorageState> storageState;
    std::shared_ptr<SlotsManager> slots;
    std::shared_ptr<ItemsFactory> factory;
    std::shared_ptr<MergeManager> merge;
    std::shared_ptr<ItemStorageService> storage;
    std::shared_ptr<ItemsTimeManager> timers;
    std::shared_ptr<ItemsTimeState> timersState;

private:
    Platform::MainLoop loop_{2};
    Platform::MainLoop::Scope scope_;
    Core::ConfigSet configs_;
    std::shared_ptr<Platform::Container> container_;
};

// A board full but for the two slots of the merge; each merge is undone between rounds.
void BM_MergeTwoItems(benchmark::State& state) {
    Board board;
    if (!board.loaded) {
        state.SkipWithError("the content did not load");
        return;
    }
    const std::string kind = board.FirstGrade();
    for (int i = 2; i < 35; ++i) board.factory->CreateItem(kind, board.Slot(i), {}, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        const std::optional<ItemSaveData> dragged =
            board.factory->CreateItem(kind, board.Slot(0), {}, nullptr);
        board.factory->CreateItem(kind, board.Slot(1), {}, nullptr);
        state.ResumeTiming();
        if (!board.merge->TryMergeItems(dragged->Id, board.Slot(1))) {
            state.SkipWithError("the items did not merge");
            break;
        }
        state.PauseTiming();
        board.slots->RemoveItemFromSlotBySlotId(board.Slot(1));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeTwoItems)->Unit(benchmark::kMicrosecond);

// A full 5x7 board: its states' texts, and the configs to restore them with.
void FillBoard(Board& board) {
    const std::string kind = board.FirstGrade();
    for (int i = 0; i < 35; ++i) board.factory->CreateItem(kind, board.Slot(i), {}, nullptr);
}

void BM_SaveFullBoard(benchmark::State& state) {
    Board board;
    if (!board.loaded) {
        state.SkipWithError("the content did not load");
        return;
    }
    FillBoard(board);
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.slotsState->Serialize());
        benchmark::DoNotOptimize(board.storageState->Serialize());
    }
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMicrosecond);

// Read into fresh states, as a start-up does, then the slots made ready for lookups.
void BM_RestoreFullBoard(benchmark::State& state) {
    Board board;
    if (!board.loaded) {
        state.SkipWithError("the content did not load");
        return;
    }
    FillBoard(board);
    const std::string slotsText = board.slotsState->Serialize();
    const std::string itemsText = board.storageState->Serialize();
    for (auto _ : state) {
        SlotsState slots(board.fieldsConfig);
        ItemStorageState items;
        slots.Deserialize(slotsText);
        items.Deserialize(itemsText);
        Platform::Task<> init = slots.Init();
        if (!init.IsCompleted() || slots.FieldSlots().size() != 35 || items.Items().size() != 35) {
            state.SkipWithError("the board did not come back");
            break;
        }
    }
}
BENCHMARK(BM_RestoreFullBoard)->Unit(benchmark::kMicrosecond);

// Generators registered with their timers, off the board (a board has at most 35 slots).
std::vector<std::string> AddGenerators(Board& board, int count) {
    std::vector<std::string> ids;
    const std::string kind = board.GeneratorKind();
    for (int i = 0; i < count; ++i) {
        ids.push_back(board.storage->AddItem(kind).Id);
        board.timers->AddItem(ids.back(), nullptr);
    }
    return ids;
}

// One frame of 40 generators counting down to their next charge: the steady state of play.
void BM_TickFortyGenerators(benchmark::State& state) {
    Board board;
    const std::vector<std::string> ids = AddGenerators(board, 40);
    if (!board.loaded || board.timersState->Items().size() != 40) {
        state.SkipWithError("the generators did not start");
        return;
    }
    for (const std::string& id : ids) board.timersState->SetTime(id, 1e9f);
    for (auto _ : state) board.timers->OnTick(1.0f / 60);
}
BENCHMARK(BM_TickFortyGenerators)->Unit(benchmark::kMicrosecond);

// Thirty days away applied at start as one step; linear in the number of generators.
void BM_ThirtyDaysOffline(benchmark::State& state) {
    Board board;
    const std::vector<std::string> ids = AddGenerators(board, static_cast<int>(state.range(0)));
    if (!board.loaded) {
        state.SkipWithError("the content did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (const std::string& id : ids) {
            board.timersState->SetCount(id, 0);
            board.timersState->SetTime(id, 10);
        }
        state.ResumeTiming();
        board.timers->OnTick(30.0f * 86400);
    }
    if (board.timers->GetItemsCount(ids.front()) != board.timers->GetMaxItemsCount(ids.front())) {
        state.SkipWithError("a month away did not fill the generators");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ThirtyDaysOffline)->RangeMultiplier(4)->Range(10, 640)->Complexity(benchmark::oN);

}  // namespace

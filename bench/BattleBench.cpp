// The adventure's model on the built-in design data: summoning one piece of hero equipment
// (goal: 200,000 or more a second), the hero's totals and gear score over six worn pieces
// (goal: under 5 µs), and loading the adventure's configs with their 300 campaign levels
// (goal: under 10 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/NoQuests.h"
#include "common/random/RandomUtils.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/equipments/EquipmentsState.h"
#include "game/battle/model/generation/EquipmentsGenerationManager.h"
#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/model/hero/HeroState.h"
#include "game/battle/model/neighbours/BattleStandIns.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/GenerationToolState.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/battle/model/tool/UpgradeGenerationState.h"
#include "game/board/model/neighbours/BoardStandIns.h"
#include "game/data/GameDataTypes.h"
#include "game/data/battle/BattleConfigs.h"
#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"

using namespace ZazeZode;
using namespace Tarnwell::Game::Managers::Battle;
using Tarnwell::Game::Data::Battle::BattleConfigs;
using Tarnwell::Game::Data::Equipments::EquipmentsRarityType;
using Tarnwell::Game::Data::Equipments::EquipmentsType;

namespace {

class TextsInMemory : public Core::IConfigsModule {
public:
    explicit TextsInMemory(std::vector<Core::ConfigText> texts) : texts_(std::move(texts)) {}
    std::vector<Core::ConfigText> DefaultConfigs() const override { return texts_; }

private:
    std::vector<Core::ConfigText> texts_;
};

bool Load(Platform::MainLoop& loop, std::shared_ptr<Core::IConfigsModule> texts,
          BattleConfigs& configs) {
    Core::ConfigsManager manager(std::move(texts), configs.Configs(), configs.JsonConfigs());
    Platform::Task<Common::Utils::AsyncResult<>> init = manager.Init();
    loop.RunUntil([&] { return init.IsCompleted(); }, 0.0, 5000);
    return init.IsCompleted() && init.Result().Success();
}

// The adventure's types as the game registers them, over the content folder's configs and the
// stand-ins of the services around them.
class Adventure {
public:
    Adventure() : scope_(loop_) {
        Game::GameDataTypes::Register();
        Common::RandomUtils::Seed(1);
        loaded = Load(loop_, std::make_shared<Core::ConfigsFolder>(BUNKER_CONTENT_DIR), configs_);
        Platform::ContainerBuilder builder;
        configs_.ForEach([&builder](const auto& config) { builder.RegisterInstance(config); });
        Tarnwell::Game::Board::RegisterBoardStandIns(builder);
        BenchSupport::RegisterNoQuests(builder);
        RegisterBattleStandIns(builder);
        builder.Register<BattleState>();
        builder.Register<EquipmentsManager>();
        builder.Register<EquipmentsGenerationManager>();
        builder.Register<EquipmentsState>();
        builder.Register<GenerationToolManager>();
        builder.Register<GenerationToolState>();
        builder.Register<UpgradeGenerationState>();
        builder.Register<UpgradeGenerationManager>();
        builder.Register<HeroManager>();
        builder.Register<HeroState>();
        container_ = builder.Build();
        equipments = container_->Resolve<EquipmentsManager>();
        // A seasoned player: a high tool and hero level.
        container_->Resolve<GenerationToolState>()->SetLevel(9);
        container_->Resolve<HeroState>()->SetLevel(20);
    }

    bool loaded = false;
    std::shared_ptr<EquipmentsManager> equipments;

private:
    Platform::MainLoop loop_{2};
    Platform::MainLoop::Scope scope_;
    BattleConfigs configs_;
    std::shared_ptr<Platform::Container> container_;
};

// One summon: the slot, rarity, level, main stats, look and additional stats drawn, made the
// pending piece, and the quests told.
void BM_GenerateEquipment(benchmark::State& state) {
    Adventure adventure;
    if (!adventure.loaded) state.SkipWithError("the content did not load");
    for (auto _ : state) {
        benchmark::DoNotOptimize(adventure.equipments->GenerateEquipment().Equipment.get());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateEquipment);

// The battle's view of the hero: main and additional totals and the gear score, with a Divine
// piece (four additional stats) in each of the six slots.
void BM_TotalsAndScore(benchmark::State& state) {
    Adventure adventure;
    if (!adventure.loaded) state.SkipWithError("the content did not load");
    for (EquipmentsType type : Tarnwell::Game::Data::Equipments::AllEquipmentsTypes) {
        adventure.equipments->GenerateEquipment(
            {std::make_shared<GenerationTypeParams>(type),
             std::make_shared<GenerationRarityParams>(EquipmentsRarityType::Divine)});
        adventure.equipments->SetEquipment();
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(adventure.equipments->GetTotalStats().size());
        benchmark::DoNotOptimize(adventure.equipments->GetTotalAdditionalStats().size());
        benchmark::DoNotOptimize(adventure.equipments->GetTotalScore());
    }
}
BENCHMARK(BM_TotalsAndScore);

// Parsing the adventure's texts into their configs and initialising them, as start-up does.
void BM_LoadBattleConfigs(benchmark::State& state) {
    Game::GameDataTypes::Register();
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    // Only the adventure's texts: the others would be copied for nothing.
    std::vector<Core::ConfigText> battle;
    const std::vector<std::shared_ptr<Core::IJsonConfig>> keys = BattleConfigs().JsonConfigs();
    for (Core::ConfigText& text : Core::ConfigsFolder(BUNKER_CONTENT_DIR).DefaultConfigs()) {
        for (const std::shared_ptr<Core::IJsonConfig>& config : keys) {
            if (config->Key() == text.Name) battle.push_back(std::move(text));
        }
    }
    auto texts = std::make_shared<TextsInMemory>(std::move(battle));
    for (auto _ : state) {
        BattleConfigs configs;
        if (!Load(loop, texts, configs)) state.SkipWithError("the content did not load");
        if (configs.Levels->Levels.size() < 300) state.SkipWithError("fewer than 300 levels");
        benchmark::DoNotOptimize(configs.Levels->Levels.size());
    }
}
BENCHMARK(BM_LoadBattleConfigs)->Unit(benchmark::kMillisecond);

}  // namespace

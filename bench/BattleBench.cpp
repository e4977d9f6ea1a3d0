// The adventure's model on the built-in design data: summoning one piece of hero equipment
// (goal: 200,000 or more a second), the hero's totals and gear score over six worn pieces
// (goal: under 5 µs), and loading the adventure's configs with their 300 campaign levels
// (goal: under 10 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "common/random/RandomUtils.h"
#include "core/configs/ConfigsFolder.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/generation/GenerationRarityParams.h"
#include "game/battle/model/generation/GenerationTypeParams.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "platform/async/MainLoop.h"
#include "tests/support/ContentAdventure.h"

using namespace ZazeZode;
using namespace Tarnwell::Game::Managers::Battle;
using Tarnwell::Game::Data::Battle::BattleLevelsConfig;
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

// The adventure on the content folder, for a seasoned player: a high tool and hero level.
class Adventure : public TestSupport::ContentAdventure {
public:
    Adventure() : ContentAdventure(BUNKER_CONTENT_DIR) {
        Common::RandomUtils::Seed(1);
        toolState->SetLevel(9);
        heroState->SetLevel(20);
    }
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
    Platform::MainLoop loop(2);
    Platform::MainLoop::Scope scope(loop);
    // Only the adventure's texts: the others would be copied for nothing.
    std::vector<Core::ConfigText> battle;
    const std::vector<std::shared_ptr<Core::IJsonConfig>> keys =
        TestSupport::ContentAdventure::Configs().JsonConfigs();
    for (Core::ConfigText& text : Core::ConfigsFolder(BUNKER_CONTENT_DIR).DefaultConfigs()) {
        for (const std::shared_ptr<Core::IJsonConfig>& config : keys) {
            if (config->Key() == text.Name) battle.push_back(std::move(text));
        }
    }
    auto texts = std::make_shared<TextsInMemory>(std::move(battle));
    for (auto _ : state) {
        const Core::ConfigSet configs = TestSupport::ContentAdventure::Configs();
        const auto& levels = configs.Get<BattleLevelsConfig>()->Levels;
        if (!TestSupport::ContentAdventure::LoadConfigs(loop, texts, configs))
            state.SkipWithError("the content did not load");
        if (levels.size() < 300) state.SkipWithError("fewer than 300 levels");
        benchmark::DoNotOptimize(levels.size());
    }
}
BENCHMARK(BM_LoadBattleConfigs)->Unit(benchmark::kMillisecond);

}  // namespace

// Battles headless at a fixed step of 0.05 s, the views replaced by the battle tests' fakes,
// on the built-in design data:
//   - whole battles: a hero in six pieces of equipment against each campaign level's enemy in
//     turn, from the start of the battle to its end (goal: 1,000 or more a second on one core);
//   - one update of a running battle's world: 32 systems over the battle and its 2 units, with
//     every effect in play and no alerts (goal: under 10 µs, and no allocation).
// "allocs_per_update" counts the allocations made while the timed loop runs, through this
// program's own global operator new.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "bench/AllocationCounter.h"
#include "common/random/RandomUtils.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "game/data/battle/stats/ComboStatInfo.h"
#include "game/data/battle/stats/CritStatInfo.h"
#include "game/data/battle/stats/EscapeStatInfo.h"
#include "game/data/battle/stats/LifeStealStatInfo.h"
#include "game/data/battle/stats/PoisonStatInfo.h"
#include "game/data/battle/stats/RegenStatInfo.h"
#include "game/data/battle/stats/StunStatInfo.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "platform/log/Log.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/ContentAdventure.h"

namespace {

using namespace Tarnwell::Game::Managers::Battle;
using TestSupport::HeadlessBattle;
namespace BattleData = Tarnwell::Game::Data::Battle;

void BM_WholeBattle(benchmark::State& state) {
    // The systems' debug lines would measure the log.
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    TestSupport::ContentAdventure adventure(BUNKER_CONTENT_DIR);
    if (!adventure.loaded) state.SkipWithError("the content did not load");
    ZazeZode::Common::RandomUtils::Seed(3);
    adventure.toolState->SetLevel(5);
    adventure.heroState->SetLevel(10);
    for (int i = 0; i < 6; ++i) {
        adventure.equipments->GenerateEquipment();
        adventure.equipments->SetEquipment();
    }
    HeadlessBattle battle(adventure.configs.Get<BattleData::UnitsConfig>(),
                          adventure.configs.Get<BattleData::AdditionalStatsConfig>());
    const auto levels =
        static_cast<int>(adventure.configs.Get<BattleData::BattleLevelsConfig>()->Levels.size());
    int level = 0;
    long turns = 0;
    long wins = 0;
    for (auto _ : state) {
        adventure.battleState->SetLevel(level);
        level = (level + 1) % levels;
        std::optional<UnitInfo> ally = adventure.battles->CreateAllyUnitInfo();
        std::optional<UnitInfo> enemy = adventure.battles->CreateEnemyUnitInfo();
        if (!ally || !enemy) {
            state.SkipWithError("no fighters");
            break;
        }
        std::vector<UnitInfo> units;
        units.push_back(std::move(*ally));
        units.push_back(std::move(*enemy));
        battle.journal.clear();
        if (!battle.Start(std::move(units))) {
            state.SkipWithError("the battle did not start");
            break;
        }
        if (battle.Run(100000) == BattleResult::Win) ++wins;
        turns += battle.Turns();
    }
    const auto battles = static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
    state.counters["turns_per_battle"] = static_cast<double>(turns) / battles;
    state.counters["won"] = static_cast<double>(wins) / battles;
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Debug);
}
BENCHMARK(BM_WholeBattle)->Unit(benchmark::kMicrosecond);

template <class Stat, class... Args>
std::shared_ptr<StatInfo> S(Args... args) {
    return std::make_shared<Stat>(args...);
}

// Every effect at a fair chance; health enough that nobody falls while it runs.
UnitInfo Tank(bool ally) {
    return TestSupport::BattleUnits::Fighter(
        ally, 1e9f, 10.0f,
        {S<CritStatInfo>(0.3f, 2.0f), S<ComboStatInfo>(0.3f), S<StunStatInfo>(0.2f),
         S<PoisonStatInfo>(0.3f), S<EscapeStatInfo>(0.2f), S<LifeStealStatInfo>(0.001f),
         S<RegenStatInfo>(0.001f)});
}

void BM_WorldUpdate(benchmark::State& state) {
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Warning);
    TestSupport::ContentAdventure adventure(BUNKER_CONTENT_DIR);
    if (!adventure.loaded) state.SkipWithError("the content did not load");
    ZazeZode::Common::RandomUtils::Seed(5);
    HeadlessBattle battle(adventure.configs.Get<BattleData::UnitsConfig>(),
                          adventure.configs.Get<BattleData::AdditionalStatsConfig>(), {}, false);
    battle.Spawn().recordPlays = false;
    std::vector<UnitInfo> units;
    units.push_back(Tank(true));
    units.push_back(Tank(false));
    if (!battle.Start(std::move(units))) state.SkipWithError("the battle did not start");
    // Past the first turns, so every store and filter has its size.
    for (int i = 0; i < 2000; ++i) battle.Step();

    const long before = AllocationCount();
    for (auto _ : state) {
        battle.Step();
    }
    const long made = AllocationCount() - before;
    state.counters["allocs_per_update"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["turns"] = battle.Turns();
    if (!battle.Controller().IsRunning()) state.SkipWithError("the battle ended");
    Platform::Log::SetMinimumLevel(Platform::LogLevel::Debug);
}
BENCHMARK(BM_WorldUpdate);

}  // namespace

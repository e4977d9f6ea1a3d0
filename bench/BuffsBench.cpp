// Asking a buffed value: 200 active buffs over 300 item chains of seven grades, queried for
// item kinds across all chains, through the buffs manager as the board asks. The chain-buff
// query should stay under half a microsecond; the damage query, which filters every buff,
// is shown beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/EconomyServices.h"
#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/data/buffs/TimeBuffData.h"
#include "game/economy/buffs/infos/DamageBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/TimeBuffAdditionalInfo.h"
#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"

using namespace ZazeZode;
using namespace Tarnwell::Game::Economy;

namespace {

constexpr int kChains = 300;
constexpr int kGrades = 7;
constexpr int kBuffs = 200;

std::string Kind(int chain, int grade) {
    return "kind-" + std::to_string(chain) + "-" + std::to_string(grade);
}

class Buffs {
public:
    Buffs() : scope_(loop_) {
        Core::Registry designData;
        Game::GameDataRegistration::Register(designData);
        configs_ = designData.MakeConfigs();
        for (int chain = 0; chain < kChains; ++chain) {
            Game::ItemChainData data;
            data.Id = Game::GuidText::New();
            for (int grade = 0; grade < kGrades; ++grade)
                data.Keys.emplace_back(Kind(chain, grade));
            configs_.Get<Game::ItemChainsConfig>()->ItemChains.push_back(std::move(data));
        }
        Platform::Task<Common::Utils::AsyncResult<>> init =
            configs_.Get<Game::ItemChainsConfig>()->Init();
        loaded = init.IsCompleted() && init.Result().Success();

        Platform::ContainerBuilder builder;
        builder.RegisterInstance(configs_.Get<Game::ItemChainsConfig>());
        builder.RegisterInstance(configs_.Get<Game::EnergyConfig>());
        builder.RegisterInstance(configs_.Get<Game::OpenConditionsConfig>());
        BenchSupport::RegisterEconomyServices(builder);
        container_ = builder.Build();
        manager = container_->Resolve<BuffsManager>();
        // Every third chain gets two buffs, spread over the list.
        for (int i = 0; i < kBuffs; ++i) {
            auto time = std::make_shared<Game::TimeBuffData>();
            time->Info = (i % 2) ? std::shared_ptr<Game::BaseBuffInfo>(
                                       std::make_shared<Game::PercentageBuffInfo>(-0.05f))
                                 : std::make_shared<Game::CountBuffInfo>(-1);
            time->ChainKey = Game::ItemsChainKey(
                configs_.Get<Game::ItemChainsConfig>()->ItemChains[(i * 3) % kChains].Id);
            auto damage = std::make_shared<Game::DamageBuffData>();
            damage->Info = std::make_shared<Game::CountBuffInfo>(1);
            damage->IsAny = i % 10 == 0;
            damage->ItemId = Game::MergeItemKey(Kind(i % kChains, i % kGrades));
            manager->AddBuffs({time, damage}, true);
        }
        for (int chain = 0; chain < kChains; ++chain) {
            const Game::MergeItemKey kind(Kind(chain, chain % kGrades));
            timeQueries.emplace_back(kind);
            damageQueries.emplace_back(kind);
        }
    }

    bool loaded = false;
    std::shared_ptr<BuffsManager> manager;
    std::vector<TimeBuffAdditionalInfo> timeQueries;
    std::vector<DamageBuffAdditionalInfo> damageQueries;

private:
    Platform::MainLoop loop_{1};
    Platform::MainLoop::Scope scope_;
    Core::ConfigSet configs_;
    std::shared_ptr<Platform::Container> container_;
};

void BM_CalculateChainBuff(benchmark::State& state) {
    Buffs buffs;
    if (!buffs.loaded) {
        state.SkipWithError("the chains did not load");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            buffs.manager->CalculateBuff<Game::TimeBuffData>(600, &buffs.timeQueries[next]));
        next = next + 1 == buffs.timeQueries.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_CalculateChainBuff)->Unit(benchmark::kNanosecond);

void BM_CalculateDamageBuff(benchmark::State& state) {
    Buffs buffs;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            buffs.manager->CalculateBuff<Game::DamageBuffData>(10, &buffs.damageQueries[next]));
        next = next + 1 == buffs.damageQueries.size() ? 0 : next + 1;
    }
}
BENCHMARK(BM_CalculateDamageBuff)->Unit(benchmark::kNanosecond);

}  // namespace

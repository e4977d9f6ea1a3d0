// The daily reset over every day-updatable manager of the game (six, each clearing the daily
// counters of its saved state), one whole day per step. It should stay under 50 microseconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/save/BaseSavable.h"
#include "game/economy/daytimer/DayTimerManager.h"
#include "game/economy/daytimer/DayTimerState.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/support/HandChronometer.h"

using namespace ZazeZode;
using namespace Tarnwell::Game::Economy;

namespace {

// Daily counters as the refill, store and subscription states keep them.
class DailyCounters final : public Core::BaseSavable {
public:
    int ads = 3;
    int bought = 2;
    void VisitFields(Platform::JsonFields& fields) override {
        fields("ads_count", ads);
        fields("currency_count", bought);
    }
};

class DailyManager final : public IDayUpdatable {
public:
    void DayUpdate() override {
        counters_.ads = 0;
        counters_.bought = 0;
        counters_.SetChanged(true);
    }

private:
    DailyCounters counters_;
};

void BM_DayUpdateOfEveryManager(benchmark::State& state) {
    Platform::MainLoop loop(1);
    Platform::MainLoop::Scope scope(loop);
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(std::make_shared<TestSupport::HandChronometer>())
        .As<Core::IChronometerManager>();
    for (int i = 0; i < 6; ++i) {
        builder.RegisterInstance(std::make_shared<DailyManager>()).As<IDayUpdatable>();
    }
    builder.Register<DayTimerState>();
    builder.Register<DayTimerManager>();
    std::shared_ptr<Platform::Container> container = builder.Build();
    auto timer = container->Resolve<DayTimerManager>();
    Platform::Task<Common::Utils::AsyncResult<>> init = timer->Init();
    if (!init.IsCompleted() || !init.Result().Success()) {
        state.SkipWithError("the day timer did not start");
        return;
    }
    for (auto _ : state) {
        timer->Tick(DayTimerManager::SecondsInDay);
        benchmark::DoNotOptimize(timer->Timer());
    }
}
BENCHMARK(BM_DayUpdateOfEveryManager)->Unit(benchmark::kMicrosecond);

}  // namespace

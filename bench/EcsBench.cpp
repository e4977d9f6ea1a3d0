// A battle-sized world: 2 units and 32 systems, updated once per iteration. "Churn" has every
// system make structural changes (a tag added by one system and removed by the next, on both
// units); "Quiet" is the common battle frame, where most systems find their filters empty.
// The "allocs_per_update" counter comes from this program's own global operator new, which
// counts every allocation made while the timed loop runs.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.h"
#include "platform/ecs/Ecs.h"

namespace {

using Platform::Entity;
using Platform::Filter;

struct Unit {
    bool ally = false;
};
struct Health {
    float maxValue = 100;
    float currentValue = 100;
};
struct Target {
    Entity entity;
};
template <int I>
struct Mark {};
struct Rare {};

class BenchSystem : public Platform::ISystem {
public:
    Platform::World* World() const override { return world_; }
    void SetWorld(Platform::World* world) override { world_ = world; }
    void Dispose() override {}

protected:
    Platform::World* world_ = nullptr;
};

// Marks every unit that is not marked yet, and wears its health down a little.
template <int I>
class MarkSystem final : public BenchSystem {
public:
    void OnAwake() override {
        filter_ = world_->CreateFilter().With<Unit, Health>().Without<Mark<I>>().Build();
    }
    void OnUpdate(float deltaTime) override {
        for (Entity e : filter_) {
            e.Add<Mark<I>>();
            Health& health = e.Get<Health>();
            health.currentValue -= deltaTime;
            if (health.currentValue < 0) health.currentValue = health.maxValue;
        }
    }

private:
    Filter filter_;
};

// Takes the mark off again, looking at the target as the hit systems do.
template <int I>
class ClearSystem final : public BenchSystem {
public:
    void OnAwake() override { filter_ = world_->CreateFilter().With<Unit, Mark<I>>().Build(); }
    void OnUpdate(float) override {
        for (Entity e : filter_) {
            e.Remove<Mark<I>>();
            if (const Target* target = e.TryGet<Target>(); target && target->entity.IsAlive())
                benchmark::DoNotOptimize(target->entity.Get<Health>().currentValue);
        }
    }

private:
    Filter filter_;
};

// Most battle systems in most frames: a filter that matches nothing.
template <int I>
class IdleSystem final : public BenchSystem {
public:
    void OnAwake() override {
        filter_ = world_->CreateFilter().With<Unit, Rare, Mark<I>>().Build();
    }
    void OnUpdate(float) override {
        for (Entity e : filter_) e.Remove<Rare>();
    }

private:
    Filter filter_;
};

// Every unit gets the other side's unit as its target, as target choice does.
class TargetSystem final : public BenchSystem {
public:
    void OnAwake() override { filter_ = world_->CreateFilter().With<Unit>().Build(); }
    void OnUpdate(float) override {
        for (Entity e : filter_) {
            const Target* target = e.TryGet<Target>();
            if (target != nullptr && target->entity.IsAlive()) continue;
            for (Entity other : filter_) {
                if (other.Get<Unit>().ally != e.Get<Unit>().ally) e.Set<Target>(Target{other});
            }
        }
    }

private:
    Filter filter_;
};

template <class Feature>
void RunWorld(benchmark::State& state) {
    Platform::World world;
    for (bool ally : {true, false}) {
        Entity unit = world.CreateEntity();
        unit.Set<Unit>(Unit{ally});
        unit.Set<Health>();
    }
    auto feature = std::make_unique<Feature>();
    const Platform::UpdateFeature& registered = *feature;
    world.RegisterFeature(std::move(feature), 0);
    for (int i = 0; i < 10; ++i) world.Update(0.016f);

    const long before = AllocationCount();
    for (auto _ : state) {
        world.Update(0.016f);
    }
    const long made = AllocationCount() - before;
    state.counters["allocs_per_update"] =
        static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["systems"] = static_cast<double>(registered.SystemCount());
}

// 1 target system + 15 pairs + 1 more mark system = 32 systems.
template <int... I>
class ChurnFeature final : public Platform::UpdateFeature {
public:
    void Initialize() override {
        AddSystem(std::make_unique<TargetSystem>());
        (AddSystem(std::make_unique<MarkSystem<I>>()), ...);
        (AddSystem(std::make_unique<ClearSystem<I>>()), ...);
        AddSystem(std::make_unique<MarkSystem<99>>());
    }
};

template <int... I>
class QuietFeature final : public Platform::UpdateFeature {
public:
    void Initialize() override {
        AddSystem(std::make_unique<TargetSystem>());
        AddSystem(std::make_unique<MarkSystem<0>>());
        AddSystem(std::make_unique<ClearSystem<0>>());
        (AddSystem(std::make_unique<IdleSystem<I>>()), ...);
    }
};

using Churn = ChurnFeature<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14>;
using Quiet = QuietFeature<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                           21, 22, 23, 24, 25, 26, 27, 28>;

void WorldUpdateChurn(benchmark::State& state) {
    RunWorld<Churn>(state);
}
BENCHMARK(WorldUpdateChurn);

void WorldUpdateQuiet(benchmark::State& state) {
    RunWorld<Quiet>(state);
}
BENCHMARK(WorldUpdateQuiet);

}  // namespace

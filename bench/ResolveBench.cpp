// Resolving an already built singleton: the path every injected lookup takes after start-up.
// Goal: under 100 ns per Resolve in the release build.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/di/DI.h"

using namespace Platform;

namespace {

struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
struct IOtherRole {
    virtual ~IOtherRole() = default;
};

template <int N>
struct Service : IService, IOtherRole {
    int Value() const override { return N; }
};

// A container about the size of the game's root: a few dozen registrations.
template <int... N>
void RegisterMany(ContainerBuilder& builder, std::integer_sequence<int, N...>) {
    (builder.Register<Service<N>>().template As<IService, IOtherRole>(), ...);
}

std::shared_ptr<Container> BuildRoot() {
    ContainerBuilder builder;
    RegisterMany(builder, std::make_integer_sequence<int, 64>{});
    std::shared_ptr<Container> container = builder.Build();
    container->ResolveAll<IService>();
    return container;
}

void ResolveBuiltSingleton(benchmark::State& state) {
    std::shared_ptr<Container> container = BuildRoot();
    for (auto _ : state) {
        benchmark::DoNotOptimize(container->Resolve<Service<17>>());
    }
}
BENCHMARK(ResolveBuiltSingleton);

void ResolveBuiltSingletonByInterface(benchmark::State& state) {
    std::shared_ptr<Container> container = BuildRoot();
    for (auto _ : state) {
        benchmark::DoNotOptimize(container->Resolve<IOtherRole>());
    }
}
BENCHMARK(ResolveBuiltSingletonByInterface);

void ResolveParentSingletonFromChildScope(benchmark::State& state) {
    std::shared_ptr<Container> root = BuildRoot();
    std::shared_ptr<Container> child =
        root->CreateScope([](ContainerBuilder& builder) { builder.Register<Service<1000>>(); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(child->Resolve<Service<17>>());
    }
}
BENCHMARK(ResolveParentSingletonFromChildScope);

void LazyGetAfterFirstUse(benchmark::State& state) {
    std::shared_ptr<Container> container = BuildRoot();
    Lazy<IService> lazy = container->ResolveLazy<IService>();
    lazy.Get();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lazy.Get());
    }
}
BENCHMARK(LazyGetAfterFirstUse);

}  // namespace

// Counts the heap allocations of the whole test program, so Tick can be checked to make none.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/chronometer/ChronometerManager.h"
#include "platform/reactive/Disposable.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace ZazeZode::Core;

class OneFrame final : public IEngineTime {
public:
    float DeltaTime() const override { return 0.3f; }
    float UnscaledDeltaTime() const override { return 0.3f; }
    float FixedDeltaTime() const override { return 0.02f; }
};

TEST(ChronometerAllocation, TickWithAHundredSubscribersAllocatesNothing) {
    ChronometerManager chronometer(
        std::make_shared<ChronometerModuleConfig>(), std::make_shared<ChronometerState>(), nullptr,
        nullptr, [] { return ZazeZode::Common::PLong(0); }, std::make_shared<OneFrame>());
    float sum = 0.0f;
    int pulses = 0;
    std::vector<Platform::Disposable> subscriptions;
    for (int i = 0; i < 100; ++i) {
        subscriptions.push_back(chronometer.OnTick().Subscribe([&sum](float v) { sum += v; }));
    }
    subscriptions.push_back(chronometer.OnSecondPassed().Subscribe([&pulses] { ++pulses; }));
    chronometer.Tick();  // the first frame may size what later frames reuse

    const long before = allocations.load();
    for (int i = 0; i < 20; ++i) chronometer.Tick();
    const long made = allocations.load() - before;
    EXPECT_GT(before, 0) << "the counter sees no allocation at all";
    EXPECT_EQ(made, 0);
    EXPECT_GT(pulses, 0);
    EXPECT_GT(sum, 0.0f);
}

}  // namespace

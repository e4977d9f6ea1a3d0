#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "common/masked/MaskKeys.h"
#include "common/masked/PDouble.h"
#include "common/masked/PLong.h"

using namespace ZazeZode::Common;

namespace {

std::vector<std::int32_t> Draw(MaskedKind kind, int count) {
    std::vector<std::int32_t> keys;
    for (int i = 0; i < count; ++i) keys.push_back(MaskKeys::Next(kind));
    return keys;
}

}  // namespace

TEST(MaskKeys, KeysStayInTheirRange) {
    const MaskKeys::ScopedSeed seed(1);
    std::int32_t lowest = MaskKeys::MaxKey;
    std::int32_t highest = 0;
    for (std::int32_t key : Draw(MaskedKind::Long, 100000)) {
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
    }
    EXPECT_GE(lowest, MaskKeys::MinKey);
    EXPECT_LT(highest, MaskKeys::MaxKey);
    // Spread over the range, not stuck in one corner of it.
    EXPECT_LT(lowest, 2'000'000);
    EXPECT_GT(highest, 998'000'000);
}

TEST(MaskKeys, ScopedSeedRepeatsAndRestores) {
    std::vector<std::int32_t> first;
    std::vector<std::int32_t> again;
    {
        const MaskKeys::ScopedSeed seed(42);
        first = Draw(MaskedKind::Int, 5);
    }
    const std::vector<std::int32_t> between = Draw(MaskedKind::Int, 5);
    {
        const MaskKeys::ScopedSeed seed(42);
        again = Draw(MaskedKind::Int, 5);
        // Each kind has its own sequence.
        EXPECT_NE(Draw(MaskedKind::Float, 5), first);
    }
    EXPECT_EQ(first, again);
    EXPECT_NE(between, first);

    const MaskKeys::ScopedSeed seed(7);
    const std::int64_t key = PLong(1).Key();
    {
        const MaskKeys::ScopedSeed inner(7);
        EXPECT_EQ(PLong(1).Key(), key);
    }
    EXPECT_NE(PLong(1).Key(), key);  // the outer sequence went on where it was
}

TEST(MaskKeys, WorkerThreadsDrawFromTheirOwnGenerators) {
    // Restoring states on a pool: every thread masks and reads values at once. A shared
    // generator would race here (and sanitizer builds would say so); per-thread ones give each
    // thread the same repeatable sequence under the same seed.
    constexpr int threadCount = 8;
    std::vector<std::vector<std::int64_t>> keys(threadCount);
    std::vector<std::int64_t> sums(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t, &keys, &sums] {
            const MaskKeys::ScopedSeed seed(99);
            PDouble sum = 0.0;
            for (int i = 0; i < 1000; ++i) {
                PLong restored;
                restored.ReadJson(nlohmann::ordered_json::parse(R"({"value": 3})"));
                keys[static_cast<std::size_t>(t)].push_back(restored.Key());
                sum += PDouble(1.0);
            }
            sums[static_cast<std::size_t>(t)] = static_cast<std::int64_t>(sum);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 1; t < threadCount; ++t) {
        EXPECT_EQ(keys[static_cast<std::size_t>(t)], keys[0]);
        EXPECT_EQ(sums[static_cast<std::size_t>(t)], 1000);
    }
}

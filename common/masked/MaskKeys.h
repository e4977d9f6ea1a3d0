#pragma once
// The keys that mask numbers: uniform in [MinKey, MaxKey), so never 0. Each kind of masked
// number has its own generator on each thread, so states restored on worker threads draw
// keys without sharing any generator. A thread's generators are seeded from the system's
// random source on first use; ScopedSeed makes them repeatable for a test.

#include <array>
#include <cstdint>

namespace ZazeZode::Common {

enum class MaskedKind : std::uint8_t { Int, Long, Float, Double, BigInteger };

class MaskKeys {
public:
    static constexpr std::int32_t MinKey = 1'000'000;
    static constexpr std::int32_t MaxKey = 1'000'000'000;  // excluded

    static std::int32_t Next(MaskedKind kind);

    // Reseeds the calling thread's generators while alive; their state before returns after.
    class ScopedSeed {
    public:
        explicit ScopedSeed(std::uint64_t seed);
        ~ScopedSeed();
        ScopedSeed(const ScopedSeed&) = delete;
        ScopedSeed& operator=(const ScopedSeed&) = delete;

    private:
        std::array<std::uint64_t, 5> savedStates_{};
        std::array<bool, 5> savedSeeded_{};
    };
};

}  // namespace ZazeZode::Common

#include "common/masked/MaskKeys.h"

#include <chrono>
#include <random>

namespace ZazeZode::Common {

namespace {

constexpr std::size_t KindCount = 5;

struct Generator {
    std::uint64_t state;
    bool seeded;
};

// Zero-initialised, so the thread-local needs no construction guard on the hot path.
thread_local std::array<Generator, KindCount> generators{};

// SplitMix64: one addition and two multiplications per draw.
std::uint64_t NextBits(Generator& generator) {
    std::uint64_t z = (generator.state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t SystemSeed() {
    try {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (...) {
        // No system random source: the clock still differs between threads and runs.
        return static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

std::uint64_t KindSeed(std::uint64_t seed, std::size_t kind) {
    return seed + 0x632BE59BD9B4E019ULL * (kind + 1);
}

}  // namespace

std::int32_t MaskKeys::Next(MaskedKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    Generator& generator = generators[index];
    if (!generator.seeded) {
        generator.state = KindSeed(SystemSeed(), index);
        generator.seeded = true;
    }
    // Lemire's multiply-and-shift on 64 bits: the rejection test almost never fires, so the
    // draw is branch-free in practice and still exactly uniform.
    __extension__ using Wide = unsigned __int128;
    constexpr std::uint64_t range = MaxKey - MinKey;
    Wide product = static_cast<Wide>(NextBits(generator)) * range;
    if (static_cast<std::uint64_t>(product) < range) {
        constexpr std::uint64_t threshold = (0 - range) % range;
        while (static_cast<std::uint64_t>(product) < threshold) {
            product = static_cast<Wide>(NextBits(generator)) * range;
        }
    }
    return MinKey + static_cast<std::int32_t>(product >> 64);
}

MaskKeys::ScopedSeed::ScopedSeed(std::uint64_t seed) {
    for (std::size_t kind = 0; kind < KindCount; ++kind) {
        savedStates_[kind] = generators[kind].state;
        savedSeeded_[kind] = generators[kind].seeded;
        generators[kind] = Generator{KindSeed(seed, kind), true};
    }
}

MaskKeys::ScopedSeed::~ScopedSeed() {
    for (std::size_t kind = 0; kind < KindCount; ++kind) {
        generators[kind] = Generator{savedStates_[kind], savedSeeded_[kind]};
    }
}

}  // namespace ZazeZode::Common

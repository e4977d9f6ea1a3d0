#include "common/random/RandomUtils.h"

#include <cmath>

#include "common/random/RandomGenerator.h"

namespace ZazeZode::Common {

namespace {

std::shared_ptr<IRandomGenerator>& Shared() {
    static std::shared_ptr<IRandomGenerator> shared;
    return shared;
}

// The formulas below can round up onto the excluded maximum; keep it excluded.
template <class T>
T BelowMaximum(T value, T minimum, T maximum) {
    if (minimum < maximum && value >= maximum) return std::nextafter(maximum, minimum);
    return value;
}

}  // namespace

IRandomGenerator& RandomUtils::Random() {
    std::shared_ptr<IRandomGenerator>& shared = Shared();
    if (!shared) shared = std::make_shared<RandomGenerator>(RandomGenerator::NonReproducibleSeed());
    return *shared;
}

std::shared_ptr<IRandomGenerator> RandomUtils::SetRandom(std::shared_ptr<IRandomGenerator> random) {
    return std::exchange(Shared(), std::move(random));
}

void RandomUtils::Seed(std::uint64_t seed) {
    Shared() = std::make_shared<RandomGenerator>(seed);
}

std::int32_t RandomUtils::GetRandomIndexFromProbabilityArray(std::span<const float> weights,
                                                             IRandomGenerator* random) {
    float sum = 0.0f;
    for (float weight : weights) sum += weight;
    double r = Resolve(random).NextDouble() * sum;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0) return static_cast<std::int32_t>(i);
    }
    return weights.empty() ? -1 : 0;
}

double RandomUtils::NextDouble(IRandomGenerator& random, double minimum, double maximum) {
    return BelowMaximum((maximum - minimum) * random.NextDouble() + minimum, minimum, maximum);
}

double RandomUtils::NextDouble(double minimum, double maximum) {
    return NextDouble(Random(), minimum, maximum);
}

float RandomUtils::NextFloat(IRandomGenerator& random, float minimum, float maximum) {
    const double value = (static_cast<double>(maximum) - minimum) * random.NextDouble() + minimum;
    return BelowMaximum(static_cast<float>(value), minimum, maximum);
}

float RandomUtils::NextFloat(float minimum, float maximum) {
    return NextFloat(Random(), minimum, maximum);
}

std::int64_t RandomUtils::NextLong(IRandomGenerator& random, std::int64_t minimum,
                                   std::int64_t maximum) {
    // The difference is taken without overflow (unsigned), whatever the two bounds are.
    const auto low = std::min(minimum, maximum);
    const auto high = std::max(minimum, maximum);
    const double span =
        static_cast<double>(static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low));
    const double difference = maximum >= minimum ? span : -span;
    const double value =
        std::nearbyint(random.NextDouble() * difference + static_cast<double>(minimum));
    // Near the ends of the 64-bit range the double can fall outside it.
    if (value <= static_cast<double>(low)) return low;
    if (value >= static_cast<double>(high)) return high;
    return static_cast<std::int64_t>(value);
}

std::int64_t RandomUtils::NextLong(std::int64_t minimum, std::int64_t maximum) {
    return NextLong(Random(), minimum, maximum);
}

bool RandomUtils::GetBoolFromProbability(float probability, IRandomGenerator* random) {
    return Resolve(random).NextDouble() <= probability;
}

}  // namespace ZazeZode::Common

#include "common/random/ScriptedRandomGenerator.h"

#include <stdexcept>
#include <utility>

namespace ZazeZode::Common {

ScriptedRandomGenerator::ScriptedRandomGenerator(std::vector<double> values)
    : values_(std::move(values)) {}

double ScriptedRandomGenerator::Take(std::string draw) {
    if (next_ >= values_.size()) {
        throw std::logic_error("ScriptedRandomGenerator has no value left for " + draw);
    }
    draws_.push_back(std::move(draw));
    return values_[next_++];
}

double ScriptedRandomGenerator::NextDouble() {
    const double value = Take("NextDouble()");
    if (value < 0.0 || value >= 1.0) {
        throw std::logic_error("ScriptedRandomGenerator: NextDouble value outside [0, 1)");
    }
    return value;
}

std::int32_t ScriptedRandomGenerator::Next(std::int32_t minimum, std::int32_t maximum) {
    const std::string draw =
        "Next(" + std::to_string(minimum) + ", " + std::to_string(maximum) + ")";
    const double value = Take(draw);
    const bool inRange =
        maximum <= minimum ? value == minimum : value >= minimum && value < maximum;
    if (!inRange) {
        throw std::logic_error("ScriptedRandomGenerator: value " + std::to_string(value) +
                               " outside " + draw);
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t ScriptedRandomGenerator::Next() {
    const double value = Take("Next()");
    if (value < 0.0 || value > 2147483647.0) {
        throw std::logic_error("ScriptedRandomGenerator: Next() value is not a non-negative int");
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace ZazeZode::Common

#pragma once
// A generator for tests that hands out listed values in order and records every draw as
// text ("NextDouble()", "Next(0, 3)", "Next()"), so a test fixes the outcome of a random
// rule and checks the order and bounds of its draws. Integer draws take the listed value
// as it stands; a value outside the requested range, or a draw past the end of the list,
// is a fault of the test and throws std::logic_error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/random/IRandomGenerator.h"

namespace ZazeZode::Common {

class ScriptedRandomGenerator : public IRandomGenerator {
public:
    explicit ScriptedRandomGenerator(std::vector<double> values);

    double NextDouble() override;
    std::int32_t Next(std::int32_t minimum, std::int32_t maximum) override;
    std::int32_t Next() override;

    const std::vector<std::string>& Draws() const { return draws_; }
    std::size_t Remaining() const { return values_.size() - next_; }

private:
    double Take(std::string draw);

    std::vector<double> values_;
    std::size_t next_ = 0;
    std::vector<std::string> draws_;
};

}  // namespace ZazeZode::Common

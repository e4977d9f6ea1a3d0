#pragma once
// Error codes the common library itself produces; other modules use HTTP status codes
// and codes of their own, compared by value.

#include <cstdint>

namespace ZazeZode::Common {

struct ErrorCodes {
    static constexpr std::int64_t InternetProblem = -10;
    static constexpr std::int64_t JsonDeserialization = -11;
};

}  // namespace ZazeZode::Common

#pragma once
// Thrown for a format text that cannot be applied: an unknown standard specifier, a broken
// composite item, an argument index beyond the arguments given.

#include <stdexcept>

namespace ZazeZode::Common {

class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

}  // namespace ZazeZode::Common

#pragma once

#include <string_view>

namespace ZazeZode::Common::Utils {

// The platform name sent in the "os" field.
struct OSKeys {
    static constexpr std::string_view Name = "android";
};

}  // namespace ZazeZode::Common::Utils

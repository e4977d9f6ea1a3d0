#pragma once

#include <string_view>

namespace ZazeZode::Core {

// The save server's command paths, appended to its base address after "/".
struct SaveCommandKeys {
    // No operation sends it.
    static constexpr std::string_view Check = "state/check";
    static constexpr std::string_view Export = "state/save";
    static constexpr std::string_view Import = "state/get-by-name";
};

}  // namespace ZazeZode::Core

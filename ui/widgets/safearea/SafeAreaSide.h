#pragma once

namespace ZazeZode::UI {

// The screen edges a safe-area element keeps clear of; flags.
enum class SafeAreaSide { None = 0, Left = 1, Right = 2, Top = 4, Bottom = 8, All = 15 };

constexpr bool HasSide(SafeAreaSide sides, SafeAreaSide side) {
    return (static_cast<int>(sides) & static_cast<int>(side)) != 0;
}

constexpr SafeAreaSide operator|(SafeAreaSide a, SafeAreaSide b) {
    return static_cast<SafeAreaSide>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace ZazeZode::UI

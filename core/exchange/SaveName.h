#pragma once
// The names a save may be exchanged under. A name becomes a file name on the device and on
// the save server, so only letters, digits, "_", "." and "-" are taken, and never a name of
// dots alone. Header-only: the development backend checks names the same way.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ZazeZode::Core {

struct SaveName {
    static constexpr std::size_t MaxLength = 128;

    static bool IsValid(std::string_view name) {
        if (name.empty() || name.size() > MaxLength) return false;
        const bool allowed = std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                   c == '_' || c == '.' || c == '-';
        });
        return allowed && name.find_first_not_of('.') != std::string_view::npos;
    }
};

}  // namespace ZazeZode::Core

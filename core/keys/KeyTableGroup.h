#pragma once

#include <string_view>
#include <vector>

#include "core/keys/Key.h"

namespace ZazeZode::Core {

struct KeyTableEntry {
    std::string_view Name;
    const Key* Value = nullptr;
};

// One static group of a generated key table: its constants and nested groups, each in
// declaration order. Generated tables describe themselves with it, in place of reflection.
struct KeyTableGroup {
    std::string_view Name;
    std::vector<KeyTableEntry> Keys;
    std::vector<KeyTableGroup> Groups;
};

}  // namespace ZazeZode::Core

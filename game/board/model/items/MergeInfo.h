#pragma once

#include <string>
#include <vector>

namespace Tarnwell::Game::Board {

// The instance ids of the two items a merge used up, the dragged one first.
struct MergeInfo {
    std::vector<std::string> Items;

    friend bool operator==(const MergeInfo& left, const MergeInfo& right) = default;
};

}  // namespace Tarnwell::Game::Board

#pragma once
// Checks the game's design data of a content folder as a whole: every key-table constant
// names a row, every key a row references exists, every sprite, skeleton and term exists,
// and the rules the board, the bunker's ladder and the store rely on hold. Each fault is one
// readable line.

#include <filesystem>
#include <string>
#include <vector>

#include "core/composition/ConfigSet.h"

namespace ZazeZode::Game::Tests {

class ContentIntegrity {
public:
    // The configs must be loaded and initialised from the same folder.
    static std::vector<std::string> Check(const Core::ConfigSet& configs,
                                          const std::filesystem::path& contentDir);
};

}  // namespace ZazeZode::Game::Tests

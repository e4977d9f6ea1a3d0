#pragma once

#include <string>

namespace ZazeZode::Game {

// Fresh ids for newly made design rows (chests, fields, chains...), in the 36-character
// lower-case 8-4-4-4-12 form of the key manifest.
class GuidText {
public:
    // A random (version 4) GUID; safe on any thread.
    static std::string New();
};

}  // namespace ZazeZode::Game

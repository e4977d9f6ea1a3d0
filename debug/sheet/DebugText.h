#pragma once
// The debug menu's own words: terms of its table ("Debug/..."), in the player's language, so
// its pages read like the game's screens in either language.

#include <string>
#include <vector>

namespace ZazeZode::Modules::Debug {

// The term with {0}, {1}... filled from the parameters; while no texts are loaded (a test of a
// page alone), the key followed by the parameters.
std::string DebugText(const std::string& key, const std::vector<std::string>& parameters = {});

}  // namespace ZazeZode::Modules::Debug

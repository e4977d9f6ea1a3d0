#pragma once

namespace Tarnwell::Game::Data::Tutorial {

// The "$type" tags of the game's tutorial step and condition records. The program gets them
// when its tutorial classes join the module; the key tables' tool, which reads the tutorials'
// design data without them, calls this. Safe to call more than once.
struct TutorialRecordTypes {
    static void RegisterTypes();
};

}  // namespace Tarnwell::Game::Data::Tutorial

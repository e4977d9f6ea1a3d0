#pragma once

namespace Tarnwell::Game::Data::Tutorial {

// The "$type" tags of the game's tutorial records: its steps', its conditions' and the screen
// steps' arguments. The program gets them through its tutorial registration; the key tables'
// tool, which reads the tutorials' design data without it, calls this. Safe to call more than
// once.
struct TutorialRecordTypes {
    static void RegisterTypes();
};

}  // namespace Tarnwell::Game::Data::Tutorial

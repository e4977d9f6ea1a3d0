#pragma once
// Where the board's slots are in the window: the same program composed headless in the test's
// process, on a screen of the window's size, started on a new game as the window's is, and its
// slots located as the script driver aims at them.

#include <filesystem>
#include <vector>

#include "tests/window/GameWindow.h"

namespace Bunker::Window {

struct BoardPoints {
    std::vector<WindowPoint> slots;  // by slot index
    int station = -1;                // the slot of the new game's first station
};

// data: an empty folder for the headless run's save.
BoardPoints LocateBoard(const std::filesystem::path& data);

}  // namespace Bunker::Window

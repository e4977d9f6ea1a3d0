#pragma once

#include <string>

#include "core/app/AppController.h"

namespace Bunker {

// What the program's exit code says of a run: 0 when its progress is kept (or there was
// none to keep), 1 when the saved game could not be read or the quit save was refused or
// could not be written, so the session's progress is lost.
struct ExitStatus {
    static constexpr int ProgressLost = 1;

    int code = 0;
    // Why, for the terminal; empty with code 0.
    std::string message;
};

// Read once the run has ended, while the controller's container is still there.
ExitStatus SessionExitStatus(const ZazeZode::Views::App::AppController& controller);

}  // namespace Bunker

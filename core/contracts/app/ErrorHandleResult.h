#pragma once

namespace ZazeZode::Core {

// The answer to a failed start-up step.
enum class ErrorHandleResult {
    None = 0,   // go on with the next step
    Retry = 1,  // run the step again
    Exit = 2,   // quit the application
};

}  // namespace ZazeZode::Core

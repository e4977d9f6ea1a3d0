#pragma once

#include "platform/engine/IApplication.h"

namespace Bunker {

// The application's quit path as the device bridge reaches it: the attached host quits at
// the end of its frame and runs OnQuit first, so states are saved as on a phone. Without an
// attached host (before it exists, after its run) a request is logged and dropped.
class ApplicationQuitPath {
public:
    void Attach(Platform::IApplication* application) { application_ = application; }
    void Quit();

private:
    Platform::IApplication* application_ = nullptr;
};

}  // namespace Bunker

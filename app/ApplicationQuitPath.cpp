#include "app/ApplicationQuitPath.h"

#include "platform/log/Log.h"

namespace Bunker {

void ApplicationQuitPath::Quit() {
    if (application_ == nullptr) {
        Platform::Log::Warning(Platform::LogTag("Bunker") +
                               "Quit asked while no application runs; ignored");
        return;
    }
    application_->RequestQuit();
}

}  // namespace Bunker

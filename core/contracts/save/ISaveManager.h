#pragma once

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// Writes the saved states on request.
class ISaveManager : public IManager {
public:
    // No save existed when the states were restored.
    virtual bool IsFirstLaunch() const = 0;
    // Serialises the changed states on the main thread and writes them now.
    virtual void Save() = 0;
    // The same, with the serialisation on worker threads.
    virtual Platform::Task<> SaveAsync() = 0;
    // The outcome of the last save that was not suppressed: a failure when it was refused or
    // could not be written; success before any.
    virtual Common::Utils::AsyncResult<> LastSaveResult() const { return {}; }
};

}  // namespace ZazeZode::Core

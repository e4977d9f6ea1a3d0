#pragma once

#include <string>

#include "common/utils/AsyncResult.h"
#include "core/contracts/app/IManager.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// Uploads the current save to the debug save server, or replaces it with a downloaded one.
class ISaveExchangeManager : public IManager {
public:
    virtual Platform::Task<Common::Utils::AsyncResult<>> Export(std::string saveName) = 0;
    // On success the local save is replaced and the application quits; on failure the local
    // save stays as it was.
    virtual Platform::Task<Common::Utils::AsyncResult<>> Import(std::string saveName) = 0;
};

}  // namespace ZazeZode::Core

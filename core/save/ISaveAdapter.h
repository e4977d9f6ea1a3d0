#pragma once

#include <map>
#include <string>

#include "common/utils/AsyncResult.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {

// Save key to the state's JSON text: what adapters read and write.
using SaveTexts = std::map<std::string, std::string>;

// Where saved states are kept.
class ISaveAdapter {
public:
    virtual ~ISaveAdapter() = default;
    virtual Platform::Task<Common::Utils::AsyncResult<>> Init() = 0;
};

}  // namespace ZazeZode::Core

#pragma once

#include "core/save/ISaveAdapter.h"
#include "platform/async/CancellationToken.h"

namespace ZazeZode::Core {

// An adapter every save is written to, always with the texts of all states.
class IWritableSaveAdapter : public virtual ISaveAdapter {
public:
    virtual Common::Utils::AsyncResult<> Save(const SaveTexts& saves) = 0;
    virtual Platform::Task<Common::Utils::AsyncResult<>> SaveAsync(
        SaveTexts saves, Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace ZazeZode::Core

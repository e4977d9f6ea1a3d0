#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/ISaveAdapter.h"
#include "platform/async/CancellationToken.h"

namespace ZazeZode::Core {

// An adapter states can be restored from.
class IReadableSaveAdapter : public virtual ISaveAdapter {
public:
    // No saved data was found at Init.
    virtual bool IsFirstLaunch() const = 0;
    // Seconds since 1970 of the last save; the manager restores from the latest adapter.
    virtual std::int64_t LastSaveTime() const = 0;
    // The texts found; a key whose text cannot be read is left out.
    virtual Platform::Task<SaveTexts> LoadAsync(std::vector<std::string> keys,
                                                Platform::CancellationToken cancellationToken) = 0;
};

}  // namespace ZazeZode::Core

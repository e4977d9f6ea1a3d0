#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/contracts/kaldo/VersionCheckResult.h"

namespace ZazeZode::Core {

// The player backend connection as the rest of the game reads it: the start-up version check
// and the module's own folders. Fixed once start-up has run.
class IKALDOManager {
public:
    virtual ~IKALDOManager() = default;

    // The last successful answer; none until one arrived.
    virtual const std::optional<VersionCheckResult>& VersionCheck() const = 0;
    // The backend offered a newer resource archive (or another player group) this run.
    virtual bool IsVersionUpdated() const = 0;
    virtual const std::string& DataPath() const = 0;
    virtual const std::string& CachePath() const = 0;
    // This run is the first on the device.
    virtual bool IsFirstLaunch() const = 0;

    // DataPath + "/" + fileName.
    std::string GetDataPath(std::string_view fileName) const {
        return DataPath() + "/" + std::string(fileName);
    }
};

}  // namespace ZazeZode::Core

#pragma once

#include <filesystem>
#include <string>

namespace ZazeZode::Core {

// Where the local files live: the persistent data root and the cache root.
struct LocalFilesSettings {
    static constexpr const char* CacheFolder = "Cache";

    std::string DataPath;
    std::string CachePath;

    // Both roots under the program's data folder (its --data-dir): the folder itself and
    // its "Cache" sub-folder.
    static LocalFilesSettings FromDataDir(const std::filesystem::path& dataDir) {
        return {dataDir.generic_string(), (dataDir / CacheFolder).generic_string()};
    }
};

}  // namespace ZazeZode::Core

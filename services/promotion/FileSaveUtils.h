#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/render/Image.h"

namespace ZazeZode::Modules::TWGames {

// The banner icons in memory and as PNG files in "<cache>/TWGamesIcons/<banner id>.png".
// Files are written atomically and read back with the same size limit as downloads.
class FileSaveUtils {
public:
    static constexpr const char* FolderName = "TWGamesIcons";

    // cacheRoot: the cache folder the icon folder goes under.
    FileSaveUtils(std::string cacheRoot, std::size_t maxPixels);

    const std::string& Folder() const { return folder_; }
    std::string FilePath(const std::string& id) const { return folder_ + "/" + id + ".png"; }

    // The one in memory, else the file's, else none.
    std::shared_ptr<const Platform::Image> LoadTexture(const std::string& id);
    // Replaces the one in memory at once, and the file on a worker: encoding a PNG takes
    // milliseconds, which the main thread spent during start-up. The task ends once written.
    Platform::Task<> SaveTexture(std::shared_ptr<const Platform::Image> texture,
                                 const std::string& id);

private:
    std::string folder_;
    std::size_t maxPixels_;
    std::map<std::string, std::shared_ptr<const Platform::Image>> textures_;
};

}  // namespace ZazeZode::Modules::TWGames

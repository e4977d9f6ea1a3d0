#pragma once
// The design-data texts of the content folder: every "configs/<name>.json" of it, named by
// the file name without ".json", in name order. Other files and sub-folders are left out;
// a content folder without "configs" gives no texts. Configured by the --content folder.

#include <filesystem>
#include <vector>

#include "core/configs/ConfigText.h"
#include "core/configs/IConfigsModule.h"

namespace ZazeZode::Core {

class ConfigsFolder : public IConfigsModule {
public:
    explicit ConfigsFolder(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {}

    // Throws std::runtime_error when a file cannot be read.
    std::vector<ConfigText> DefaultConfigs() const override;

private:
    std::filesystem::path contentDir_;
};

}  // namespace ZazeZode::Core

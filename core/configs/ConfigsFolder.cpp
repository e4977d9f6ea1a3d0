#include "core/configs/ConfigsFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace ZazeZode::Core {

std::vector<ConfigText> ConfigsFolder::DefaultConfigs() const {
    const std::filesystem::path folder = contentDir_ / "configs";
    std::vector<ConfigText> texts;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return texts;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) throw std::runtime_error("Cannot list " + folder.string() + ": " + error.message());
    for (const std::filesystem::directory_entry& entry : entries) {
        if (entry.path().extension() != ".json" || !entry.is_regular_file(error)) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file) throw std::runtime_error("Cannot read " + entry.path().string());
        std::ostringstream text;
        text << file.rdbuf();
        texts.push_back({entry.path().stem().string(), std::move(text).str()});
    }
    // Directory order differs between systems; loading must not.
    std::sort(texts.begin(), texts.end(), [](const ConfigText& left, const ConfigText& right) {
        return left.Name < right.Name;
    });
    return texts;
}

}  // namespace ZazeZode::Core

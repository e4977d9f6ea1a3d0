#include "core/configs/ConfigsFolder.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/types/FileText.h"

namespace ZazeZode::Core {

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::optional<std::string> text = Platform::ReadFileText(path);
    if (!text) throw std::runtime_error("Cannot read " + path.string());
    return std::move(*text);
}

}  // namespace

std::vector<ConfigText> ConfigsFolder::DefaultConfigs() const {
    const std::filesystem::path folder = contentDir_ / "configs";
    std::vector<ConfigText> texts;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return texts;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) throw std::runtime_error("Cannot list " + folder.string() + ": " + error.message());
    for (const std::filesystem::directory_entry& entry : entries) {
        if (entry.path().extension() != ".json" || !entry.is_regular_file(error)) continue;
        texts.push_back({entry.path().stem().string(), ReadText(entry.path())});
    }
    // Directory order differs between systems; loading must not.
    std::sort(texts.begin(), texts.end(), [](const ConfigText& left, const ConfigText& right) {
        return left.Name < right.Name;
    });
    return texts;
}

}  // namespace ZazeZode::Core

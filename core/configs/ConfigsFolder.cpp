#include "core/configs/ConfigsFolder.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace ZazeZode::Core {

namespace {

// Read at the file's size: a stream's doubling left texts a third larger than their bytes.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    const std::streamoff size = file.tellg();
    if (size < 0) throw std::runtime_error("Cannot read " + path.string());
    std::string text(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(text.data(), size)) throw std::runtime_error("Cannot read " + path.string());
    return text;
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

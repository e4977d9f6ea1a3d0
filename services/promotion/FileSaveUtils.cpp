#include "services/promotion/FileSaveUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/ImageDecoding.h"
#include "platform/render/Png.h"

namespace ZazeZode::Modules::TWGames {

namespace {

namespace fs = std::filesystem;

const std::string Tag = Platform::LogTag("FileSaveUtils");

}  // namespace

FileSaveUtils::FileSaveUtils(std::string cacheRoot, std::size_t maxPixels)
    : folder_(std::move(cacheRoot) + "/" + FolderName), maxPixels_(maxPixels) {}

std::shared_ptr<const Platform::Image> FileSaveUtils::LoadTexture(const std::string& id) {
    if (auto kept = textures_.find(id); kept != textures_.end()) return kept->second;
    const std::string path = FilePath(id);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return nullptr;
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    std::string failure;
    std::optional<Platform::Image> image = Platform::DecodeImage(bytes, maxPixels_, &failure);
    if (!image) {
        Platform::Log::Warning(Tag + "Cached icon " + path + " left unused: " + failure);
        return nullptr;
    }
    auto texture = std::make_shared<const Platform::Image>(std::move(*image));
    textures_[id] = texture;
    return texture;
}

void FileSaveUtils::SaveTexture(std::shared_ptr<const Platform::Image> texture,
                                const std::string& id) {
    if (!texture) return;
    std::error_code error;
    fs::create_directories(folder_, error);
    const std::string path = FilePath(id);
    if (fs::exists(path, error)) {
        textures_.erase(id);
        fs::remove(path, error);
    }
    textures_[id] = texture;
    if (const Platform::PngWriteResult written = Platform::WritePng(*texture, path); !written) {
        Platform::Log::Warning(Tag + "Icon " + id + " not cached: " + written.error);
    }
}

}  // namespace ZazeZode::Modules::TWGames

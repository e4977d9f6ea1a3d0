/*
 * Keeps banner icons in a map in memory, backed by one PNG file per id. LoadTexture looks in the
 * map first and fills it from the file on a miss. SaveTexture updates the map before it returns
 * and leaves the file to a thread pool job.
 */
#include "services/promotion/FileSaveUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/async/RunOnThreadPool.h"
#include "platform/log/Log.h"
#include "platform/render/ImageDecoding.h"
#include "platform/render/Png.h"

namespace ZazeZode::Modules::TWGames {

namespace {

namespace fs = std::filesystem;

const std::string Tag = Platform::LogTag("FileSaveUtils");

// Touches nothing of the object that started it, which may be gone once the file is written.
Platform::Task<> WriteIcon(std::shared_ptr<const Platform::Image> texture, std::string folder,
                           std::string path, std::string id) {
    // The job gets its own copies of the image and paths. Error codes keep the file system calls
    // from throwing, and only WritePng's result decides whether a failure is reported.
    Platform::Task<std::string> writing = Platform::RunOnThreadPool([texture, folder, path] {
        std::error_code error;
        fs::create_directories(folder, error);
        if (fs::exists(path, error)) fs::remove(path, error);
        const Platform::PngWriteResult written = Platform::WritePng(*texture, path);
        return written ? std::string() : written.error;
    });
    const std::string failure = co_await std::move(writing);
    // A failed write is logged and goes no further, so whoever awaits the task still has the icon
    // in memory.
    if (!failure.empty()) Platform::Log::Warning(Tag + "Icon " + id + " not cached: " + failure);
}

}  // namespace

FileSaveUtils::FileSaveUtils(std::string cacheRoot, std::size_t maxPixels)
    : folder_(std::move(cacheRoot) + "/" + FolderName), maxPixels_(maxPixels) {}

// The disk read and decoding run within the call. A null result means there is no file or it could
// not be decoded; neither is remembered, so the next call looks again.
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

Platform::Task<> FileSaveUtils::SaveTexture(std::shared_ptr<const Platform::Image> texture,
                                            const std::string& id) {
    // A null image changes nothing, neither the map nor the file.
    if (!texture) return Platform::Task<>::Completed();
    textures_[id] = texture;
    // WriteIcon takes the id by value, so the caller may pass a temporary string.
    return WriteIcon(std::move(texture), folder_, FilePath(id), id);
}

}  // namespace ZazeZode::Modules::TWGames

#include "platform/assets/FileAssets.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Platform {

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

Task<std::shared_ptr<TextAsset>> LoadText(AssetEntry entry) {
    const std::vector<std::uint8_t> bytes = ReadAll(entry.Path);
    co_return std::make_shared<TextAsset>(TextAsset{std::string(bytes.begin(), bytes.end())});
}

Task<std::shared_ptr<BinaryAsset>> LoadBytes(AssetEntry entry) {
    co_return std::make_shared<BinaryAsset>(BinaryAsset{ReadAll(entry.Path)});
}

}  // namespace

void RegisterFileAssetLoaders(AssetManager& manager) {
    manager.RegisterLoader<TextAsset>({"Text", "Prefab", "Skeleton", "Config"}, &LoadText);
    manager.RegisterLoader<BinaryAsset>({"Clip", "Bytes"}, &LoadBytes);
}

}  // namespace Platform

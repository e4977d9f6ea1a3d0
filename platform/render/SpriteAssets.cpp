#include "platform/render/SpriteAssets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/render/ArtDescriptor.h"
#include "platform/render/Png.h"

namespace Platform {

std::shared_ptr<Sprite> LoadSpriteFile(const std::filesystem::path& path, std::string name) {
    if (path.extension() == ".json") {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path.string());
        std::ostringstream text;
        text << in.rdbuf();
        const ArtDescriptor art = ArtDescriptor::Parse(text.str());
        std::shared_ptr<Sprite> sprite =
            Sprite::FromImage(std::move(name), art.Render(), art.border);
        sprite->pivotX = art.pivotX;
        sprite->pivotY = art.pivotY;
        return sprite;
    }
    std::string error;
    std::optional<Image> image = ReadPng(path, &error);
    if (!image) throw std::runtime_error(error);
    return Sprite::FromImage(std::move(name), std::move(*image));
}

void RegisterSpriteLoader(AssetManager& manager) {
    manager.RegisterLoader<Sprite>({"Sprite"},
                                   [](AssetEntry entry) -> Task<std::shared_ptr<Sprite>> {
                                       co_return LoadSpriteFile(entry.Path, entry.Address);
                                   });
}

}  // namespace Platform

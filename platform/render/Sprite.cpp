#include "platform/render/Sprite.h"

namespace Platform {

std::shared_ptr<Sprite> Sprite::FromImage(std::string name, Image image, SpriteBorder border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->rect =
        RectF{0.0f, 0.0f, static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    sprite->image = std::make_shared<const Image>(std::move(image));
    sprite->border = border;
    return sprite;
}

}  // namespace Platform

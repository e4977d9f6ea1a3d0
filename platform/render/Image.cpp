#include "platform/render/Image.h"

#include <cassert>

namespace Platform {

Image::Image(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Image::Image(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    assert(width >= 0 && height >= 0 && "Image: negative size");
    assert(pixels_.size() ==
               static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 &&
           "Image: pixel buffer does not match the size");
}

std::size_t Image::Offset(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "Image: pixel out of range");
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) *
           4;
}

Color Image::PixelAt(int x, int y) const {
    const std::size_t at = Offset(x, y);
    return Color{pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void Image::SetPixel(int x, int y, Color color) {
    const std::size_t at = Offset(x, y);
    pixels_[at] = color.r;
    pixels_[at + 1] = color.g;
    pixels_[at + 2] = color.b;
    pixels_[at + 3] = color.a;
}

void Image::Fill(Color color) {
    for (std::size_t at = 0; at + 3 < pixels_.size(); at += 4) {
        pixels_[at] = color.r;
        pixels_[at + 1] = color.g;
        pixels_[at + 2] = color.b;
        pixels_[at + 3] = color.a;
    }
}

}  // namespace Platform

#pragma once
// A CPU-side picture: tightly packed RGBA8 rows, top row first. Frames read back from a
// back end and PNG files both come as an Image.

#include <cstdint>
#include <vector>

#include "platform/render/Color.h"

namespace Platform {

class Image {
public:
    Image() = default;
    // Transparent black.
    Image(int width, int height);
    // pixels must hold width * height * 4 bytes.
    Image(int width, int height, std::vector<std::uint8_t> pixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    int Pitch() const { return width_ * 4; }

    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    std::vector<std::uint8_t>& Pixels() { return pixels_; }

    Color PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

private:
    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace Platform

#pragma once
// Screenshots as the X tools take them: xwd's dump of the whole X screen read into an
// Image, and the box of the pixels of one colour in it (how a test finds a button it sees).
// Reads true-colour dumps of 24 or 32 bits a pixel, which is what Xvfb serves.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/render/Image.h"

namespace Bunker::Window {

class XServer;

// Empty, with the reason in error, when the file is not such a dump.
std::optional<Platform::Image> ReadXwd(const std::filesystem::path& path, std::string& error);

// `xwd -root` on the server into file, read and removed.
std::optional<Platform::Image> ShootScreen(const XServer& server, const std::filesystem::path& file,
                                           std::string& error);

// The part of image inside [x, x + width) by [y, y + height), clipped to it.
Platform::Image Crop(const Platform::Image& image, int x, int y, int width, int height);

// The smallest box around every pixel that matches, and how many matched.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;  // past the last column
    int bottom = 0;
    int count = 0;

    bool Empty() const { return count == 0; }
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const PixelBox&) const = default;
};
PixelBox FindPixels(const Platform::Image& image,
                    const std::function<bool(Platform::Color)>& match);

// The colour most pixels have, and their share of the image (0 to 1).
struct CommonColour {
    Platform::Color colour;
    double share = 0.0;
};
CommonColour MostCommonColour(const Platform::Image& image);

}  // namespace Bunker::Window

#pragma once
// Pictures from bytes that come from outside (a download, a cache file): PNG and JPEG only,
// their size read from the header first, so that a small file that claims a huge picture is
// refused before anything is decoded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/render/Image.h"

namespace Platform {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// The width and height a PNG or JPEG header states; none for other bytes or a cut header.
std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes);

// Decoded to RGBA8; none (with the reason in error) for other formats, damaged bytes, or a
// picture of more than maxPixels pixels.
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::size_t maxPixels,
                                 std::string* error = nullptr);

}  // namespace Platform

#include "platform/render/ImageDecoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>

#include "platform/render/SurfaceImage.h"

namespace Platform {

namespace {

constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

std::uint16_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

bool IsPng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= PngSignature.size() &&
           std::memcmp(bytes.data(), PngSignature.data(), PngSignature.size()) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// The first IHDR chunk follows the signature: length, "IHDR", width, height.
std::optional<ImageSize> PngSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) {
        return std::nullopt;
    }
    return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the markers to the first start-of-frame segment, which holds height and width.
std::optional<ImageSize> JpegSize(std::span<const std::uint8_t> bytes) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;  // markers without a segment
            continue;
        }
        const std::uint16_t length = BigEndian16(bytes, at + 2);
        if (length < 2) return std::nullopt;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size() || length < 7) return std::nullopt;
            const int height = BigEndian16(bytes, at + 5);
            const int width = BigEndian16(bytes, at + 7);
            if (width == 0 || height == 0) return std::nullopt;
            return ImageSize{width, height};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

void Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes) {
    if (IsPng(bytes)) return PngSize(bytes);
    if (IsJpeg(bytes)) return JpegSize(bytes);
    return std::nullopt;
}

std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::size_t maxPixels,
                                 std::string* error) {
    const std::optional<ImageSize> size = ReadImageSize(bytes);
    if (!size) {
        Fail(error, "not a PNG or JPEG picture");
        return std::nullopt;
    }
    const std::size_t pixels = static_cast<std::size_t>(size->width) * size->height;
    if (pixels > maxPixels) {
        Fail(error, "the picture is " + std::to_string(size->width) + "x" +
                        std::to_string(size->height) + ", more than " + std::to_string(maxPixels) +
                        " pixels");
        return std::nullopt;
    }
    SDL_RWops* ops = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (ops == nullptr) {
        Fail(error, std::string("cannot read the bytes: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_Load_RW(ops, 1);
    if (loaded == nullptr) {
        Fail(error, std::string("cannot decode the picture: ") + IMG_GetError());
        return std::nullopt;
    }
    std::optional<Image> image = TakeSurfaceImage(loaded, error);
    // The header may lie about the size; what counts is what was decoded.
    if (image && static_cast<std::size_t>(image->Width()) * image->Height() > maxPixels) {
        Fail(error, "the decoded picture is larger than its header said");
        return std::nullopt;
    }
    return image;
}

}  // namespace Platform

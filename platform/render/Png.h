#pragma once
// PNG files through SDL_image, for screenshots and for images the game loads.
// Writing is atomic: the bytes go to a temporary sibling, are flushed to disk and then renamed
// over the target, so a reader never sees half a file and a failed write leaves the old one.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace Platform {

struct PngWriteResult {
    bool ok = false;
    std::string error;  // empty on success

    explicit operator bool() const { return ok; }
};

// Never throws; a bad path, a missing folder or an empty image come back as an error text.
PngWriteResult WritePng(const Image& image, const std::filesystem::path& path);

// The image as PNG bytes; false with the reason in error.
bool EncodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error);

// Any format SDL_image reads, converted to RGBA8; empty (with the reason in error) on failure.
std::optional<Image> ReadPng(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace Platform

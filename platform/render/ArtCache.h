#pragma once
// Drawn art kept on disk, so a start-up reads the sprites it drew before instead of drawing
// them again. An entry is named by a hash of everything its pixels depend on: the descriptor's
// text, the font files (ArtFonts::Identity) and the drawing code's version, so a changed
// descriptor or font simply gets a new entry. Entries are written through a temporary sibling
// and checked when read (size and checksum); a damaged or foreign file is a miss and is drawn
// again. Writing failures are logged once and then only cost the drawing.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/ArtFonts.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"

namespace Platform {

class ArtCache {
public:
    // Raise when a change to the drawing code changes what descriptors draw.
    static constexpr std::uint32_t kDrawingVersion = 1;

    struct Entry {
        Image image;
        SpriteBorder border;
        float pivotX = 0.5f;
        float pivotY = 0.5f;
    };

    // The folder is made on the first store.
    explicit ArtCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static std::uint64_t KeyOf(std::string_view descriptor, const ArtFonts& fonts);

    std::optional<Entry> Find(std::uint64_t key) const;
    void Store(std::uint64_t key, const Entry& entry);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path PathOf(std::uint64_t key) const;

private:
    std::filesystem::path folder_;
    std::atomic<bool> failed_{false};
};

}  // namespace Platform
